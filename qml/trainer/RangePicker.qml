import QtQuick
import QtQuick.Controls
import Pulvano
import Pulvano.Widgets

// The start and target tempo on two wheels and two number fields, heard in the summary
// behind the sheet as they change. OK, Enter and Enter in a field keep the range; Esc, a
// tap outside the sheet and any other close put back the settings from before it opened.
OkSheet {
    id: sheet

    required property PracticeSetup setup
    readonly property int lowest: setup.minBpm
    readonly property int highest: setup.maxBpm

    objectName: "rangePicker"
    transaction: "practiceRange"
    // Spelled out: a sheet laid out before its content would keep a smaller height.
    height: scope.implicitHeight + topPadding + bottomPadding

    function focusedField() {
        return startField.activeFocus ? startField : endField.activeFocus ? endField : null
    }
    function applyFocusedField() {
        const field = focusedField()
        if (field === startField)
            setup.applyStartText(field.text)
        else if (field === endField)
            setup.applyEndText(field.text)
    }
    // A wheel that moved by itself reports nothing (see MeterWheel), so placing the wheels
    // never counts as a choice; a wheel the user is still turning is left alone.
    function sync() {
        if (!startWheel.moving)
            startWheel.jumpTo(setup.practiceStart - lowest)
        if (!endWheel.moving)
            endWheel.jumpTo(setup.practiceEnd - lowest)
        // The field being typed in keeps what the user typed.
        if (!startField.activeFocus)
            startField.text = setup.practiceStart
        if (!endField.activeFocus)
            endField.text = setup.practiceEnd
    }
    // A press anywhere in the sheet but on the focused field applies what it holds and takes
    // the focus away; the press itself goes on to whatever lies under it.
    function pressedAt(item, x, y) {
        const field = focusedField()
        if (!field)
            return
        const p = item.mapToItem(field, x, y)
        if (field.contains(p))
            return
        applyFocusedField()
        // The focus falls back to the sheet, which keeps Esc and Enter.
        field.focus = false
        sync()
    }

    onOpening: {
        // A field focused when the sheet last closed would take the focus again.
        startField.focus = false
        endField.focus = false
        sync()
    }
    // What a focused field holds is applied before the range is kept. The field's Enter also
    // reaches the sheet's Enter; the second arrival does nothing.
    onConfirming: applyFocusedField()
    // The wheels are laid out only once the sheet has its size; place them again then.
    onOpened: sync()

    Connections {
        target: sheet.setup
        enabled: sheet.visible
        function onChanged() { sheet.sync() }
    }

    contentItem: ModalKeyboardScope {
        id: scope
        implicitHeight: content.implicitHeight
        onEscape: () => sheet.cancel()
        onEnter: () => sheet.confirm()

        Column {
            id: content
            width: parent.width
            spacing: 12

            Row {
                width: content.width
                Repeater {
                    model: ["practiceStartLabel", "practiceEndLabel"]
                    Label {
                        required property string modelData
                        width: content.width / 2
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTrId(modelData)
                        color: Theme.captionGrey
                        font.bold: true
                    }
                }
            }

            Row {
                id: fields
                width: content.width
                component BpmField: TextField {
                    width: Math.min(140, content.width / 2 - 40)
                    horizontalAlignment: TextInput.AlignHCenter
                    font.pixelSize: 22
                    font.bold: true
                    color: Theme.accent
                    maximumLength: 3
                    inputMethodHints: Qt.ImhDigitsOnly
                    validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
                    onAccepted: sheet.confirm()
                }
                Item {
                    width: content.width / 2
                    height: startField.height
                    BpmField { id: startField; objectName: "startField"; anchors.horizontalCenter: parent.horizontalCenter }
                }
                Item {
                    width: content.width / 2
                    height: endField.height
                    BpmField { id: endField; objectName: "endField"; anchors.horizontalCenter: parent.horizontalCenter }
                }
            }

            Item {
                width: content.width
                height: 200
                component BpmWheel: MeterWheel {
                    width: content.width / 2 - 30
                    height: parent.height
                    model: sheet.highest - sheet.lowest + 1
                    // Spelled out: an inline component does not wrap a delegate by itself.
                    delegate: Component {
                        WheelLabel {
                            required property int index
                            text: index + sheet.lowest
                        }
                    }
                }
                BpmWheel {
                    id: startWheel
                    objectName: "startWheel"
                    onChosen: index => sheet.setup.setPracticeStart(index + sheet.lowest)
                }
                Label {
                    anchors.centerIn: parent
                    text: "→"
                    color: Theme.arrowTeal
                    font.pixelSize: 26
                }
                BpmWheel {
                    id: endWheel
                    objectName: "endWheel"
                    x: content.width - width
                    onChosen: index => sheet.setup.setPracticeEnd(index + sheet.lowest)
                }
            }

            OkButton {
                objectName: "rangeOk"
                anchors.horizontalCenter: parent.horizontalCenter
                onClicked: sheet.confirm()
            }
        }

        // Above everything in the sheet, taking no press for itself.
        MouseArea {
            id: pressWatch
            anchors.fill: content
            onPressed: mouse => {
                sheet.pressedAt(pressWatch, mouse.x, mouse.y)
                mouse.accepted = false
            }
        }
    }
}
