import QtQuick
import QtQuick.Shapes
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

    Shape {
        anchors.fill: parent
        layer.enabled: true
        layer.samples: 4

        ShapePath {
            strokeColor: icon.color
            strokeWidth: 1.8 * icon.u
            fillColor: "transparent"
            joinStyle: ShapePath.RoundJoin
            startX: 9 * icon.u; startY: 3 * icon.u
            PathLine { x: 15 * icon.u; y: 3 * icon.u }
            PathLine { x: 16.5 * icon.u; y: 21 * icon.u }
            PathLine { x: 7.5 * icon.u; y: 21 * icon.u }
            PathLine { x: 9 * icon.u; y: 3 * icon.u }
        }
        ShapePath {
            strokeColor: "transparent"
            fillColor: icon.color
            PathAngleArc { centerX: 4.6 * icon.u; centerY: 7 * icon.u; radiusX: 1.5 * icon.u; radiusY: radiusX; sweepAngle: 360; moveToStart: true }
            PathAngleArc { centerX: 4.6 * icon.u; centerY: 12 * icon.u; radiusX: 1.5 * icon.u; radiusY: radiusX; sweepAngle: 360; moveToStart: true }
            PathAngleArc { centerX: 4.6 * icon.u; centerY: 17 * icon.u; radiusX: 1.5 * icon.u; radiusY: radiusX; sweepAngle: 360; moveToStart: true }
            PathAngleArc { centerX: 19.4 * icon.u; centerY: 7 * icon.u; radiusX: 1.5 * icon.u; radiusY: radiusX; sweepAngle: 360; moveToStart: true }
            PathAngleArc { centerX: 19.4 * icon.u; centerY: 12 * icon.u; radiusX: 1.5 * icon.u; radiusY: radiusX; sweepAngle: 360; moveToStart: true }
            PathAngleArc { centerX: 19.4 * icon.u; centerY: 17 * icon.u; radiusX: 1.5 * icon.u; radiusY: radiusX; sweepAngle: 360; moveToStart: true }
        }
        ShapePath {
            strokeColor: icon.color
            strokeWidth: 1.2 * icon.u
            fillColor: "transparent"
            PathMove { x: 6 * icon.u; y: 7 * icon.u }
            PathLine { x: 8.2 * icon.u; y: 7 * icon.u }
            PathMove { x: 6 * icon.u; y: 12 * icon.u }
            PathLine { x: 8.2 * icon.u; y: 12 * icon.u }
            PathMove { x: 6 * icon.u; y: 17 * icon.u }
            PathLine { x: 8.2 * icon.u; y: 17 * icon.u }
            PathMove { x: 15.8 * icon.u; y: 7 * icon.u }
            PathLine { x: 18 * icon.u; y: 7 * icon.u }
            PathMove { x: 15.8 * icon.u; y: 12 * icon.u }
            PathLine { x: 18 * icon.u; y: 12 * icon.u }
            PathMove { x: 15.8 * icon.u; y: 17 * icon.u }
            PathLine { x: 18 * icon.u; y: 17 * icon.u }
        }
    }
}
