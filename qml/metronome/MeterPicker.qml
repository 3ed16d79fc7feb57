import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Pulvano
import Pulvano.Widgets

// The meter picker: swing, accents, time signature and subdivision, heard as they change.
// OK and Enter keep the changes; Esc, a tap outside and any other close undo them.
OkSheet {
    id: sheet

    required property MeterPickerState meter
    readonly property real dotSize: width < 360 ? 34 : 40

    objectName: "meterPicker"
    transaction: "meter"
    height: parent ? parent.height : Theme.windowHeight

    onOpening: {
        tsWheel.jumpTo(meter.timeSignatureIndex)
        subWheel.jumpTo(meter.subdivisionIndex)
    }
    // The wheels are laid out only once the sheet has its size; place them again then.
    onOpened: {
        tsWheel.jumpTo(meter.timeSignatureIndex)
        subWheel.jumpTo(meter.subdivisionIndex)
    }

    Connections {
        target: sheet.meter
        function onWheelsReset() {
            tsWheel.jumpTo(sheet.meter.timeSignatureIndex)
            subWheel.jumpTo(sheet.meter.subdivisionIndex)
        }
        function onSubdivisionSnapBack(index) { subWheel.glideTo(index) }
        function onSnapBackActiveChanged() {
            if (!sheet.meter.snapBackActive)
                subWheel.jumpTo(sheet.meter.subdivisionIndex)
        }
    }

    contentItem: ModalKeyboardScope {
        onEscape: () => sheet.cancel()
        onEnter: () => sheet.confirm()

        Column {
            id: content
            anchors.fill: parent
            spacing: 10

            Item {
                width: content.width
                height: 40
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("grooveSwingTitle")
                    font.bold: true
                    font.pixelSize: 16
                }
                Label {
                    objectName: "swingReadout"
                    anchors.centerIn: parent
                    text: sheet.meter.swingReadout
                    color: Theme.accent
                }
                AppSwitch {
                    objectName: "swingSwitch"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    checked: sheet.meter.swingEnabled
                    onToggled: sheet.meter.toggleSwing(checked)
                }
            }
            Column {
                width: content.width
                spacing: 4
                enabled: sheet.meter.swingEnabled
                opacity: enabled ? 1 : 0.35
                AppSlider {
                    objectName: "swingSlider"
                    width: parent.width
                    from: 0.5
                    to: 0.75
                    shown: sheet.meter.swing
                    onChosen: value => sheet.meter.setSwing(value)
                }
                Row {
                    spacing: 8
                    Repeater {
                        model: sheet.meter.swingDetents
                        T.AbstractButton {
                            id: chip
                            required property int index
                            required property real modelData
                            readonly property bool selected: sheet.meter.selectedDetent === index
                            objectName: "swingDetent"
                            width: (content.width - 24) / 4
                            height: 32
                            focusPolicy: Qt.NoFocus
                            text: qsTrId(sheet.meter.swingDetentKeys[index])
                            onClicked: sheet.meter.setSwing(modelData)
                            contentItem: Label {
                                text: chip.text
                                font.pixelSize: 13
                                font.bold: chip.selected
                                color: chip.selected ? Theme.accent : Theme.labelGrey
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: 9
                            }
                            background: Rectangle {
                                radius: 8
                                color: chip.down ? Theme.containerHigh : "transparent"
                                border.width: chip.selected ? 1.6 : 1
                                border.color: chip.selected ? Theme.accent : Theme.outlineVariant
                            }
                        }
                    }
                }
            }
            Label {
                width: content.width
                height: 22
                text: sheet.meter.swingHint
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 8
                font.pixelSize: 12
                color: Theme.hintGrey
            }
            Divider { width: content.width }
            Item {
                width: content.width
                height: 32
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("grooveAccentsTitle")
                    font.bold: true
                }
                IconButton {
                    objectName: "resetAccents"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    iconName: "restart"
                    iconSize: 20
                    tip: qsTrId("grooveResetAll")
                    onClicked: sheet.meter.resetAccents()
                }
            }
            BeatAccentRow {
                width: content.width
                height: 2 * sheet.dotSize + 8
                levels: sheet.meter.beatLevels
                diameter: sheet.dotSize
                onTapped: index => sheet.meter.cycleAccent(index)
            }
            Divider { width: content.width }
            Item {
                width: content.width
                height: 32
                Label {
                    x: 0
                    width: content.width / 2
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTrId("timeSignatureLabel")
                    color: Theme.captionGrey
                }
                Label {
                    x: content.width / 2
                    width: content.width / 2 - 40
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTrId("subdivisionVoice")
                    color: Theme.captionGrey
                }
                IconButton {
                    objectName: "resetMeter"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    iconName: "restart"
                    iconSize: 20
                    tip: qsTrId("meterResetDefault")
                    onClicked: sheet.meter.resetMeter()
                }
            }
            Row {
                width: content.width
                height: Math.max(120, content.height - y - okButton.height - content.spacing)
                MeterWheel {
                    id: tsWheel
                    objectName: "timeSignatureWheel"
                    width: parent.width / 2
                    height: parent.height
                    model: sheet.meter.timeSignatureLabels
                    onChosen: index => sheet.meter.chooseTimeSignature(index)
                    delegate: WheelLabel {
                        required property string modelData
                        text: modelData
                    }
                }
                MeterWheel {
                    id: subWheel
                    objectName: "subdivisionWheel"
                    width: parent.width / 2
                    height: parent.height
                    model: sheet.meter.subdivisionEntries
                    onChosen: index => sheet.meter.chooseSubdivision(index)
                    delegate: WheelLabel {
                        required property var modelData
                        text: modelData.glyph + " " + qsTrId(modelData.nameKey)
                        color: modelData.selectable ? Theme.accent : "#4A525C"
                        font.pixelSize: 16
                    }
                }
            }
            OkButton {
                id: okButton
                objectName: "meterOk"
                anchors.horizontalCenter: parent.horizontalCenter
                onClicked: sheet.confirm()
            }
        }
    }
}
