import QtQuick
import QtQuick.Controls
import Pulvano
import Pulvano.Widgets

// The trainer's settings: duration, the start and target tempo (a button that opens the
// range picker), smoothness, and a line saying what plan they make with the current meter.
Column {
    id: settings

    required property PracticeSetup setup
    // Whether the range button opens the picker: never while a plan is active.
    property bool rangeEditable: true

    signal rangeRequested()

    spacing: 14

    LabeledRow {
        objectName: "durationRow"
        width: settings.width
        label: qsTrId("durationLabel")
        from: 1
        to: 30
        stepSize: 1
        value: settings.setup.practiceMinutes
        valueText: qsTrId("minutesValue").arg(settings.setup.practiceMinutes)
        onMoved: value => settings.setup.setPracticeMinutes(value)
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6

        AbstractButton {
            id: rangeButton
            objectName: "rangeButton"
            anchors.horizontalCenter: parent.horizontalCenter
            enabled: settings.rangeEditable
            focusPolicy: Qt.NoFocus
            padding: 12
            leftPadding: 28
            rightPadding: 28
            onClicked: settings.rangeRequested()

            contentItem: Column {
                Label {
                    objectName: "rangeText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: settings.setup.practiceStart + " - " + settings.setup.practiceEnd
                    color: Theme.accent
                    font.pixelSize: 34
                    font.bold: true
                }
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "BPM"
                    color: Theme.captionGrey
                    font.pixelSize: 12
                    font.letterSpacing: 3
                }
            }
            background: Rectangle {
                radius: 14
                color: rangeButton.down ? Theme.buttonFillPressed : Theme.buttonFill
                border.width: 1.5
                border.color: Theme.outlineVariant
                opacity: rangeButton.enabled ? 1 : Theme.disabledOpacity
            }
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("practiceStartLabel") + " → " + qsTrId("practiceEndLabel")
            color: Theme.captionGrey
            font.pixelSize: 12
        }
    }

    LabeledRow {
        objectName: "smoothnessRow"
        width: settings.width
        label: qsTrId("smoothnessLabel")
        value: settings.setup.smoothness
        valueText: qsTrId(settings.setup.smoothnessKey)
        onMoved: value => settings.setup.setSmoothness(value)
    }

    Label {
        objectName: "planSummary"
        width: settings.width
        text: qsTrId("planSummary").arg(settings.setup.stepIncrement)
                                    .arg(settings.setup.stageCount)
                                    .arg(settings.setup.totalText)
        color: Theme.captionGrey
        font.pixelSize: 12
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
    }
}
