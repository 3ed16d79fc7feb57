import QtQuick
import Pulvano.Widgets

// The small headstock of the tuner chip and the help page, in one colour: the head's
// outline with three pegs and keys a side, on a 24-unit grid.
Item {
    id: icon

    property color color: Theme.accent
    property real size: 16
    readonly property real u: size / 24

    implicitWidth: size
    implicitHeight: size
    width: size
    height: size

    HeadstockGlyph {
        anchors.fill: parent
        color: icon.color
    }
}
