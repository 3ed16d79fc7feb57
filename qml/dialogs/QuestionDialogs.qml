import QtQuick
import QtQuick.Controls
import Pulvano
import Pulvano.Widgets

// Shows the home screen's questions as dialogs and hands the answers back to the host.
// Each question gets its own dialog; a question the host withdraws (its time ran out, the
// screen went away) closes its dialog without an answer.
Item {
    id: root

    required property QuestionHost host
    // Where focus returns when a dialog closes.
    property Item returnFocusTo: null

    // Each kind's dialog, by its file: read only when a question of that kind comes.
    // "confirm" asks before something ends: a text button declines ("button"), a filled one
    // confirms ("confirm"), Enter confirms too ("enter").
    readonly property var kinds: ({ "autoClose": "AutoCloseDialog.qml",
                                    "confirm": "AutoCloseDialog.qml" })
    property var components: ({})
    property var dialogs: ({})

    function componentFor(kind) {
        if (!root.kinds[kind])
            return null
        if (!root.components[kind])
            root.components[kind] = Qt.createComponent(Qt.resolvedUrl(root.kinds[kind]))
        return root.components[kind]
    }

    Connections {
        target: root.host
        function onAsked(id, kind, details) {
            const component = root.componentFor(kind)
            if (!component) {
                console.warn("no dialog for question kind", kind)
                root.host.answer(id, undefined)
                return
            }
            const dialog = component.createObject(root, { questions: root, questionId: id,
                                                          details: details })
            root.dialogs[id] = dialog
            dialog.open()
        }
        function onWithdrawn(id) {
            const dialog = root.dialogs[id]
            if (dialog)
                dialog.withdraw()
        }
    }

    function finished(dialog) {
        delete root.dialogs[dialog.questionId]
        dialog.destroy()
        if (root.returnFocusTo)
            root.returnFocusTo.forceActiveFocus()
    }
}
