import QtQuick
import QtQuick.Shapes

// Small line and solid icons drawn in code, so no icon font is needed.
// name: "play", "stop", "pause", "plus", "minus", "up", "down".
Item {
    id: icon

    property string name
    property color color: Theme.accent
    property real size: 20

    implicitWidth: size
    implicitHeight: size
    width: size
    height: size

    Shape {
        anchors.fill: parent
        preferredRendererType: Shape.CurveRenderer
        visible: icon.name === "play" || icon.name === "up" || icon.name === "down"

        ShapePath {
            strokeWidth: -1
            fillColor: icon.color
            startX: icon.name === "play" ? icon.size * 0.28 : icon.size * 0.2
            startY: icon.name === "play" ? icon.size * 0.16
                  : icon.name === "up" ? icon.size * 0.66 : icon.size * 0.34
            PathLine {
                x: icon.name === "play" ? icon.size * 0.86 : icon.size * 0.5
                y: icon.name === "play" ? icon.size * 0.5
                 : icon.name === "up" ? icon.size * 0.3 : icon.size * 0.7
            }
            PathLine {
                x: icon.name === "play" ? icon.size * 0.28 : icon.size * 0.8
                y: icon.name === "play" ? icon.size * 0.84
                 : icon.name === "up" ? icon.size * 0.66 : icon.size * 0.34
            }
            PathLine {
                x: icon.name === "play" ? icon.size * 0.28 : icon.size * 0.2
                y: icon.name === "play" ? icon.size * 0.16
                 : icon.name === "up" ? icon.size * 0.66 : icon.size * 0.34
            }
        }
    }

    Rectangle {
        visible: icon.name === "stop"
        anchors.centerIn: parent
        width: icon.size * 0.56
        height: width
        radius: icon.size * 0.08
        color: icon.color
    }

    Row {
        visible: icon.name === "pause"
        anchors.centerIn: parent
        spacing: icon.size * 0.16
        Repeater {
            model: 2
            Rectangle { width: icon.size * 0.2; height: icon.size * 0.6; radius: 1.5; color: icon.color }
        }
    }

    Rectangle {
        visible: icon.name === "plus" || icon.name === "minus"
        anchors.centerIn: parent
        width: icon.size * 0.7
        height: Math.max(2, icon.size * 0.12)
        radius: height / 2
        color: icon.color
    }

    Rectangle {
        visible: icon.name === "plus"
        anchors.centerIn: parent
        width: Math.max(2, icon.size * 0.12)
        height: icon.size * 0.7
        radius: width / 2
        color: icon.color
    }
}
