import QtQuick
import QtQuick.Controls
import Pulvano
import Pulvano.Widgets

// The chip that opens the tuner page: the headstock and "Tuner" in an 88 px rounded box.
ItemDelegate {
    id: chip

    required property HomeTabs tabs

    implicitWidth: 88
    implicitHeight: 40
    padding: 8
    focusPolicy: Qt.NoFocus
    ToolTip.visible: hovered && !tabs.tunerPage
    ToolTip.delay: 600
    ToolTip.text: qsTrId("helpTunerTitle")
    background: Rectangle {
        radius: 12
        color: chip.down ? Theme.containerHigh : Theme.containerLow
        border.width: 1
        border.color: Theme.outlineVariant
    }
    contentItem: Row {
        spacing: 6
        HeadstockIcon { anchors.verticalCenter: parent.verticalCenter; size: 16 }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            width: chip.availableWidth - 22
            text: qsTrId("helpTunerTitle")
            font.pixelSize: 12
            font.weight: Font.DemiBold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
        }
    }
    onClicked: tabs.openTuner()
}
