import QtQuick
import Pulvano.Widgets

// The line icons of the statistics page, drawn in code: "timer", "calendar", "back",
// "forward", "close".
Canvas {
    id: icon

    property string name
    property color color: Theme.accent
    property real size: 18

    implicitWidth: size
    implicitHeight: size
    width: size
    height: size

    onNameChanged: requestPaint()
    onColorChanged: requestPaint()
    onSizeChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        const s = icon.size
        ctx.reset()
        ctx.strokeStyle = icon.color
        ctx.fillStyle = icon.color
        ctx.lineWidth = Math.max(1.5, s * 0.1)
        ctx.lineCap = "round"
        ctx.lineJoin = "round"
        ctx.beginPath()
        switch (icon.name) {
        case "timer":
            ctx.arc(s * 0.5, s * 0.56, s * 0.36, 0, 2 * Math.PI)
            ctx.moveTo(s * 0.5, s * 0.56); ctx.lineTo(s * 0.5, s * 0.36)
            ctx.moveTo(s * 0.38, s * 0.08); ctx.lineTo(s * 0.62, s * 0.08)
            ctx.stroke()
            break
        case "calendar":
            ctx.rect(s * 0.14, s * 0.2, s * 0.72, s * 0.66)
            ctx.moveTo(s * 0.14, s * 0.4); ctx.lineTo(s * 0.86, s * 0.4)
            ctx.moveTo(s * 0.34, s * 0.1); ctx.lineTo(s * 0.34, s * 0.28)
            ctx.moveTo(s * 0.66, s * 0.1); ctx.lineTo(s * 0.66, s * 0.28)
            ctx.stroke()
            break
        case "back":
            ctx.moveTo(s * 0.62, s * 0.2); ctx.lineTo(s * 0.34, s * 0.5); ctx.lineTo(s * 0.62, s * 0.8)
            ctx.stroke()
            break
        case "forward":
            ctx.moveTo(s * 0.38, s * 0.2); ctx.lineTo(s * 0.66, s * 0.5); ctx.lineTo(s * 0.38, s * 0.8)
            ctx.stroke()
            break
        case "close":
            ctx.moveTo(s * 0.24, s * 0.24); ctx.lineTo(s * 0.76, s * 0.76)
            ctx.moveTo(s * 0.76, s * 0.24); ctx.lineTo(s * 0.24, s * 0.76)
            ctx.stroke()
            break
        }
    }
}
