import QtQuick

// The keyboard binding every dialog, sheet, menu, drawer and secondary page brings:
// Esc cancels, Enter (main or keypad) confirms where there is something to confirm.
// Takes the focus as soon as it appears; bindings match only with no modifier held
// (Num Lock ignored) and fire again on key repeat.
FocusScope {
    id: scope

    required property var onEscape
    property var onEnter: null
    default property alias content: holder.data

    focus: true
    Component.onCompleted: forceActiveFocus()

    function plain(event) {
        return (event.modifiers & (Qt.ShiftModifier | Qt.ControlModifier | Qt.AltModifier
                                   | Qt.MetaModifier)) === 0
    }

    Keys.onPressed: event => {
        if (!plain(event))
            return
        if (event.key === Qt.Key_Escape) {
            event.accepted = true
            scope.onEscape()
        } else if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && scope.onEnter) {
            event.accepted = true
            scope.onEnter()
        }
    }

    Item {
        id: holder
        anchors.fill: parent
    }
}
