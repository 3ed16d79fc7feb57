import QtQuick
import Pulvano.Widgets

// The line icons of the frame, the options drawer and the user guide, drawn in code on a
// 24-unit grid: "book", "chevron", "tune", "equalizer", "restart", "globe", "keyboard",
// "dial", "touch", "ring", "dock", "trend", "timer", "menu", "pin", "pinFilled", "save",
// "saveFilled", "delete", "chart", "key", "arrow", "back", "speaker", "speakerMuted", "list",
// "lock", "pip".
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
        // Shapes given as SVG path data on the grid: filled, then outlined.
        const shape = (filled, outlined) => {
            ctx.save()
            ctx.scale(u, u)
            ctx.lineWidth = Math.max(1.4, 1.9 * u) / u
            if (filled) {
                ctx.path = filled
                ctx.fill()
            }
            if (outlined) {
                ctx.path = outlined
                ctx.stroke()
            }
            ctx.restore()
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
        case "pinFilled":
            shape("M9 3 H15 L14 10 L17.5 14 H6.5 L10 10 Z", "M12 14 V21")
            return
        case "speaker":
            shape("M4 9 H8 L13 5 V19 L8 15 H4 Z", "M16 9 Q18 12 16 15 M18.5 6.5 Q22.5 12 18.5 17.5")
            return
        case "speakerMuted":
            shape("M4 9 H8 L13 5 V19 L8 15 H4 Z", "M16 9.5 L21 14.5 M21 9.5 L16 14.5")
            return
        case "list":
            shape("M4 6 H6.5 V8.5 H4 Z M4 10.8 H6.5 V13.3 H4 Z M4 15.6 H6.5 V18.1 H4 Z",
                  "M9 7.2 H20 M9 12 H20 M9 16.8 H20")
            return
        case "lock":
            shape("M5.5 11 H18.5 V20.5 H5.5 Z", "M8.5 11 V8 A3.5 3.5 0 0 1 15.5 8 V11")
            return
        case "pip":
            shape("M12.5 12 H19 V17 H12.5 Z", "M3 5 H21 V19 H3 Z")
            return
        case "save":
            line([4, 4, 17, 4, 20, 7, 20, 20, 4, 20, 4, 4])
            line([8, 4, 8, 9, 15, 9, 15, 4])
            ctx.rect(8 * u, 13 * u, 8 * u, 7 * u)
            break
        case "saveFilled":
            // The label and the shutter stay open.
            ctx.fillRule = Qt.OddEvenFill
            shape("M4 4 H17 L20 7 V20 H4 Z M8.5 4 V8.5 H14.5 V4 Z M8 13 H16 V20 H8 Z", null)
            return
        case "delete":
            line([4, 7, 20, 7]); line([9, 7, 9, 4, 15, 4, 15, 7])
            line([6, 7, 7, 20, 17, 20, 18, 7]); line([10, 11, 10, 16]); line([14, 11, 14, 16])
            break
        case "chart":
            line([4, 4, 4, 20, 20, 20]); line([7.5, 15.5, 11, 11, 14, 13.5, 19.5, 7])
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
