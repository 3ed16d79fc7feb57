import QtQuick
import QtQuick.Controls
import Pulvano
import Pulvano.Widgets

// A pop-up settings editor that can be cancelled: opening it captures the settings under
// `editKey`; Esc puts them back and closes it; every other close (a tap outside, a button)
// keeps the changes and writes them at once. Qt's own Esc handling is switched off: its
// close would be an ordinary close, which keeps.
Popup {
    id: popup

    required property EditTransactions edits
    required property string editKey
    // Where the keyboard focus goes when the pop-up has closed.
    property Item returnFocusTo: null
    // The button it opens from: the pop-up sits just above it. Without one it sits centred
    // near the top.
    property Item anchorItem: null
    default property alias content: scope.content

    parent: Overlay.overlay
    x: parent ? (parent.width - width) / 2 : 0
    y: 120
    modal: true
    focus: true
    padding: 16
    margins: 8
    closePolicy: Popup.CloseOnPressOutside

    function cancel() {
        edits.cancelEdit(editKey)
        close()
    }

    function placeAboveAnchor() {
        if (!anchorItem || !parent)
            return
        const top = anchorItem.mapToItem(parent, anchorItem.width / 2, 0)
        x = Math.max(8, Math.min(parent.width - width - 8, top.x - width / 2))
        y = Math.max(8, top.y - implicitHeight - 8)
    }

    onAboutToShow: {
        edits.beginEdit(editKey)
        placeAboveAnchor()
    }
    // Cancelled from outside (Esc on the home screen): the pop-up goes too.
    Connections {
        target: popup.edits
        function onOpenEditorsChanged() {
            if (popup.opened && !popup.edits.openEditors.includes(popup.editKey))
                popup.close()
        }
    }
    onClosed: {
        edits.keepEdit(editKey)
        if (returnFocusTo)
            returnFocusTo.forceActiveFocus()
    }

    Overlay.modal: ModalDim {}
    background: PanelBackground {}
    PopupReport { watched: popup }

    contentItem: ModalKeyboardScope {
        id: scope
        // The one panel inside gives the size.
        readonly property Item panel: content.length > 0 ? content[0] : null
        implicitWidth: panel ? panel.width : 0
        implicitHeight: panel ? panel.implicitHeight : 0
        onEscape: () => popup.cancel()
    }
}
