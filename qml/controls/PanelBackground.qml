import QtQuick
import Pulvano.Widgets

// The raised surface of pop-ups and dialogs. Drawn plainly: the style's own elevation
// shadow is a shader effect that the software scene graph cannot draw, which would leave
// the panel without a background there.
Rectangle {
    radius: 12
    color: Theme.containerHigh
    border.color: Theme.outlineVariant
}
