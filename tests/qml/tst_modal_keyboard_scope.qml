import QtQuick
import QtTest
import Pulvano

// Esc and Enter of every dialog, sheet and drawer: plain keys only, keypad Enter too,
// repeats fire again, and no Enter binding means Enter is left alone.
Item {
    id: root
    width: 200
    height: 200

    property int escapes: 0
    property int enters: 0

    Component {
        id: withEnter
        ModalKeyboardScope {
            anchors.fill: parent
            onEscape: () => root.escapes++
            onEnter: () => root.enters++
        }
    }
    Component {
        id: escapeOnly
        ModalKeyboardScope {
            anchors.fill: parent
            onEscape: () => root.escapes++
        }
    }

    TestCase {
        name: "ModalKeyboardScope"
        when: windowShown

        function init() {
            root.escapes = 0
            root.enters = 0
        }

        function test_keys_data() {
            return [
                { tag: "Esc", key: Qt.Key_Escape, modifiers: Qt.NoModifier, escapes: 1, enters: 0 },
                { tag: "Enter", key: Qt.Key_Return, modifiers: Qt.NoModifier, escapes: 0, enters: 1 },
                { tag: "keypad Enter", key: Qt.Key_Enter, modifiers: Qt.KeypadModifier, escapes: 0, enters: 1 },
                { tag: "Shift+Esc", key: Qt.Key_Escape, modifiers: Qt.ShiftModifier, escapes: 0, enters: 0 },
                { tag: "Ctrl+Enter", key: Qt.Key_Return, modifiers: Qt.ControlModifier, escapes: 0, enters: 0 },
                { tag: "Alt+Esc", key: Qt.Key_Escape, modifiers: Qt.AltModifier, escapes: 0, enters: 0 },
            ]
        }
        function test_keys(data) {
            const scope = createTemporaryObject(withEnter, root)
            tryVerify(() => scope.activeFocus)
            keyClick(data.key, data.modifiers)
            compare(root.escapes, data.escapes)
            compare(root.enters, data.enters)
        }

        function test_repeatFiresAgain() {
            const scope = createTemporaryObject(withEnter, root)
            tryVerify(() => scope.activeFocus)
            keyPress(Qt.Key_Escape)
            keyPress(Qt.Key_Escape, Qt.NoModifier, -1) // auto-repeat while held
            keyRelease(Qt.Key_Escape)
            compare(root.escapes, 2)
        }

        function test_withoutEnterBindingEnterIsIgnored() {
            const scope = createTemporaryObject(escapeOnly, root)
            tryVerify(() => scope.activeFocus)
            keyClick(Qt.Key_Return)
            compare(root.enters, 0)
            keyClick(Qt.Key_Escape)
            compare(root.escapes, 1)
        }
    }
}
