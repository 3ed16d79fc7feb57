import QtQuick

// Three beamed eighth notes on a 24-unit grid, filled in `color`.
Canvas {
    id: icon
    property color color: "white"
    property real size: 24
    width: size
    height: size

    onColorChanged: requestPaint()
    onSizeChanged: requestPaint()
    onPaint: {
        const ctx = getContext("2d")
        const u = width / 24
        ctx.reset()
        ctx.fillStyle = icon.color
        for (const x of [4, 12.1, 20.2]) {
            ctx.save()
            ctx.translate(x * u, 18 * u)
            ctx.rotate(-0.31415926)
            ctx.scale(2 * u, 2.7 * u)
            ctx.beginPath()
            ctx.arc(0, 0, 1, 0, 2 * Math.PI)
            ctx.fill()
            ctx.restore()
        }
        for (const x of [6.1, 14.2, 22.3])
            ctx.fillRect(x * u, 4.8 * u, 1.4 * u, 12.8 * u)
        ctx.fillRect(6.1 * u, 4.8 * u, 17.6 * u, 2.4 * u)
        ctx.fillRect(6.1 * u, 8.4 * u, 9.5 * u, 2.0 * u)
    }
}
