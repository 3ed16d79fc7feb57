import QtQuick
import Pulvano.Widgets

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

    // Solid triangles: play points right, up and down point that way.
    Canvas {
        id: triangle
        anchors.fill: parent
        visible: icon.name === "play" || icon.name === "up" || icon.name === "down"
        rotation: icon.name === "play" ? 90 : icon.name === "down" ? 180 : 0
        onPaint: {
            const ctx = getContext("2d")
            const s = icon.size
            ctx.reset()
            ctx.fillStyle = icon.color
            ctx.beginPath()
            if (icon.name === "play") {
                ctx.moveTo(s * 0.16, s * 0.72); ctx.lineTo(s * 0.5, s * 0.14); ctx.lineTo(s * 0.84, s * 0.72)
            } else {
                ctx.moveTo(s * 0.2, s * 0.66); ctx.lineTo(s * 0.5, s * 0.3); ctx.lineTo(s * 0.8, s * 0.66)
            }
            ctx.closePath()
            ctx.fill()
        }
        Connections {
            target: icon
            function onNameChanged() { triangle.requestPaint() }
            function onColorChanged() { triangle.requestPaint() }
            function onSizeChanged() { triangle.requestPaint() }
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
