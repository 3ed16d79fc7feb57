import QtQuick
import QtQuick.Shapes
import Pulvano.Widgets

// The mini window's two line icons, drawn in code: "timer" (a stopwatch) and
// "openInFull" (two arrows pointing out to opposite corners).
Item {
    id: icon

    property string name
    property color color: Theme.labelGrey
    property real size: 16
    readonly property real s: size
    readonly property real line: Math.max(1.5, size / 10)

    implicitWidth: size
    implicitHeight: size

    Shape {
        anchors.fill: parent
        visible: icon.name === "timer"
        ShapePath {
            strokeColor: icon.color
            strokeWidth: icon.line
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            // The dial.
            PathAngleArc {
                centerX: icon.s / 2
                centerY: icon.s * 0.56
                radiusX: icon.s * 0.36
                radiusY: radiusX
                startAngle: 0
                sweepAngle: 360
            }
        }
        ShapePath {
            strokeColor: icon.color
            strokeWidth: icon.line
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            // The hand, and the button on top.
            startX: icon.s / 2; startY: icon.s * 0.56
            PathLine { x: icon.s / 2; y: icon.s * 0.36 }
            PathMove { x: icon.s * 0.38; y: icon.s * 0.07 }
            PathLine { x: icon.s * 0.62; y: icon.s * 0.07 }
        }
    }

    Shape {
        anchors.fill: parent
        visible: icon.name === "openInFull"
        ShapePath {
            strokeColor: icon.color
            strokeWidth: icon.line
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            // Top-right corner and its arrow.
            startX: icon.s * 0.55; startY: icon.s * 0.15
            PathLine { x: icon.s * 0.85; y: icon.s * 0.15 }
            PathLine { x: icon.s * 0.85; y: icon.s * 0.45 }
            PathMove { x: icon.s * 0.85; y: icon.s * 0.15 }
            PathLine { x: icon.s * 0.58; y: icon.s * 0.42 }
            // Bottom-left corner and its arrow.
            PathMove { x: icon.s * 0.45; y: icon.s * 0.85 }
            PathLine { x: icon.s * 0.15; y: icon.s * 0.85 }
            PathLine { x: icon.s * 0.15; y: icon.s * 0.55 }
            PathMove { x: icon.s * 0.15; y: icon.s * 0.85 }
            PathLine { x: icon.s * 0.42; y: icon.s * 0.58 }
        }
    }
}
