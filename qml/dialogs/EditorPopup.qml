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

    required property Editors editors
    required property string editKey
    // Where the keyboard focus goes when the pop-up has closed.
    property Item returnFocusTo: null
    default property alias content: scope.content

    // Until the quick bar anchors it to its button, it sits centred near the top.
    parent: Overlay.overlay
    x: parent ? (parent.width - width) / 2 : 0
    y: 120
    modal: true
    focus: true
    padding: 16
    margins: 8
    closePolicy: Popup.CloseOnPressOutside

    function cancel() {
        editors.cancelEdit(editKey)
        close()
    }

    onAboutToShow: editors.beginEdit(editKey)
    onClosed: {
        editors.keepEdit(editKey)
        if (returnFocusTo)
            returnFocusTo.forceActiveFocus()
    }

    background: PanelBackground {}

    contentItem: ModalKeyboardScope {
        id: scope
        // The one panel inside gives the size.
        readonly property Item panel: content.length > 0 ? content[0] : null
        implicitWidth: panel ? panel.width : 0
        implicitHeight: panel ? panel.implicitHeight : 0
        onEscape: () => popup.cancel()
    }
}
