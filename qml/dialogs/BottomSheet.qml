import QtQuick
import QtQuick.Controls
import Pulvano
import Pulvano.Widgets

// A modal sheet rising from the bottom edge, as wide as the window: a plain opaque surface
// with rounded top corners over the dimmed window. A tap outside closes it; Esc is left to
// the keyboard scope inside, because Qt's own close would be an ordinary close, which keeps.
Popup {
    id: sheet

    parent: Overlay.overlay
    width: parent ? parent.width : Theme.windowWidth
    y: parent ? parent.height - height : 0
    modal: true
    focus: true
    padding: 20
    closePolicy: Popup.CloseOnPressOutside

    Overlay.modal: ModalDim {}
    background: Rectangle {
        color: Theme.containerLow
        radius: 16
        border.color: Theme.outlineVariant
        // Square at the bottom edge: only the top corners are rounded.
        Rectangle {
            x: 1
            anchors.bottom: parent.bottom
            width: parent.width - 2
            height: parent.radius
            color: parent.color
        }
    }

    PopupReport { watched: sheet }
}
