import QtQuick
import QtQuick.Templates as T
import Pulvano
import Pulvano.Widgets

// The track and knob of a switch, two plain rectangles: the style's knob carries a shadow
// effect that the software renderer does not draw, which would leave only the track there.
Rectangle {
    id: track

    required property T.AbstractButton control

    implicitWidth: 40
    implicitHeight: 22
    radius: height / 2
    color: control.checked ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.45)
                           : Theme.outlineVariant
    opacity: control.enabled ? 1 : Theme.disabledOpacity

    Rectangle {
        objectName: "switchKnob"
        x: track.control.checked ? track.width - width - 2 : 2
        y: 2
        width: track.height - 4
        height: width
        radius: width / 2
        color: track.control.checked ? Theme.accent : Theme.labelGrey
        Behavior on x { NumberAnimation { duration: 120 } }
    }
}
