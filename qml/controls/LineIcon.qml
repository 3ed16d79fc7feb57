import QtQuick
import Pulvano.Widgets

// The line icons of the options drawer and the user guide, drawn in code on a 24-unit grid:
// "book", "chevron", "tune", "equalizer", "restart", "globe", "keyboard", "dial", "touch",
// "ring", "dock", "trend", "timer", "menu", "pin", "save", "key", "arrow", "back".
Canvas {
    id: icon

    property string name
    property color color: Theme.accent
    property real size: 20

    implicitWidth: size
    implicitHeight: size
    width: size
    height: size

    onNameChanged: requestPaint()
    onColorChanged: requestPaint()
    onSizeChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        const u = icon.size / 24
        const line = (points) => {
            ctx.moveTo(points[0] * u, points[1] * u)
            for (let i = 2; i < points.length; i += 2)
                ctx.lineTo(points[i] * u, points[i + 1] * u)
        }
        const circle = (x, y, r) => {
            ctx.moveTo((x + r) * u, y * u)
            ctx.arc(x * u, y * u, r * u, 0, 2 * Math.PI)
        }
        const dot = (x, y, r) => {
            ctx.beginPath()
            ctx.arc(x * u, y * u, r * u, 0, 2 * Math.PI)
            ctx.fill()
        }
        ctx.reset()
        ctx.strokeStyle = icon.color
        ctx.fillStyle = icon.color
        ctx.lineWidth = Math.max(1.4, 1.9 * u)
        ctx.lineCap = "round"
        ctx.lineJoin = "round"
        ctx.beginPath()
        switch (icon.name) {
        case "book":
            line([12, 6, 12, 20])
            line([12, 6, 8, 4.5, 3, 4.5, 3, 18.5, 8, 18.5, 12, 20])
            line([12, 6, 16, 4.5, 21, 4.5, 21, 18.5, 16, 18.5, 12, 20])
            break
        case "chevron":
            line([9, 5, 16, 12, 9, 19])
            break
        case "tune":
            line([3, 6, 21, 6]); line([3, 12, 21, 12]); line([3, 18, 21, 18])
            ctx.stroke()
            dot(8, 6, 2.4); dot(16, 12, 2.4); dot(11, 18, 2.4)
            return
        case "equalizer":
            line([5, 20, 5, 12]); line([10, 20, 10, 4]); line([15, 20, 15, 9]); line([20, 20, 20, 14])
            break
        case "restart":
            ctx.arc(12 * u, 13 * u, 7.5 * u, -0.6 * Math.PI, 1.25 * Math.PI)
            ctx.stroke()
            ctx.beginPath()
            line([8.2, 2.8, 10.6, 5.9, 7, 7.4])
            break
        case "globe":
            circle(12, 12, 9)
            ctx.moveTo(12 * u, 3 * u)
            ctx.bezierCurveTo(7 * u, 8 * u, 7 * u, 16 * u, 12 * u, 21 * u)
            ctx.bezierCurveTo(17 * u, 16 * u, 17 * u, 8 * u, 12 * u, 3 * u)
            line([3, 12, 21, 12])
            break
        case "keyboard":
            ctx.rect(2.5 * u, 6 * u, 19 * u, 12 * u)
            line([8, 15, 16, 15])
            ctx.stroke()
            for (const x of [6, 9.5, 13, 16.5])
                dot(x, 9.5, 1)
            dot(18, 15, 1)
            dot(6, 15, 1)
            return
        case "dial":
            circle(12, 12, 9)
            line([12, 12, 16, 7])
            ctx.stroke()
            dot(12, 12, 1.6)
            return
        case "touch":
            circle(12, 10, 6.5)
            ctx.stroke()
            dot(12, 10, 3)
            ctx.beginPath()
            line([12, 16.5, 12, 21])
            break
        case "ring":
            for (let i = 0; i < 8; ++i) {
                const a = i * Math.PI / 4 - Math.PI / 2 + 0.12
                ctx.moveTo((12 + 9 * Math.cos(a)) * u, (12 + 9 * Math.sin(a)) * u)
                ctx.arc(12 * u, 12 * u, 9 * u, a, a + Math.PI / 4 - 0.3)
            }
            break
        case "dock":
            ctx.rect(3 * u, 4 * u, 18 * u, 16 * u)
            line([3, 15, 21, 15])
            ctx.stroke()
            dot(8, 17.5, 1); dot(12, 17.5, 1); dot(16, 17.5, 1)
            return
        case "trend":
            line([3, 18, 9, 12, 13, 15, 21, 7])
            line([15, 7, 21, 7, 21, 13])
            break
        case "timer":
            circle(12, 13.5, 8)
            line([12, 13.5, 12, 9])
            line([9.5, 2.5, 14.5, 2.5])
            break
        case "menu":
            line([4, 6, 20, 6]); line([4, 12, 20, 12]); line([4, 18, 20, 18])
            break
        case "pin":
            line([9, 3, 15, 3]); line([10, 3, 10, 10, 6.5, 14, 17.5, 14, 14, 10, 14, 3])
            line([12, 14, 12, 21])
            break
        case "save":
            line([4, 4, 17, 4, 20, 7, 20, 20, 4, 20, 4, 4])
            line([8, 4, 8, 9, 15, 9, 15, 4])
            ctx.rect(8 * u, 13 * u, 8 * u, 7 * u)
            break
        case "key":
            circle(7.5, 12, 4)
            line([11.5, 12, 21, 12, 21, 15.5]); line([17.5, 12, 17.5, 15])
            break
        case "arrow":
            line([4, 12, 20, 12]); line([14, 6, 20, 12, 14, 18])
            break
        case "back":
            line([20, 12, 4, 12]); line([10, 6, 4, 12, 10, 18])
            break
        }
        ctx.stroke()
    }
}
