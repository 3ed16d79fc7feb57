import QtQuick

// Two muted-red strokes across a muted dot; painted once, takes no taps.
Canvas {
    id: cross
    onPaint: {
        const ctx = getContext("2d")
        const w = width, h = height, m = 0.26 * w
        ctx.reset()
        ctx.strokeStyle = "#B86060"
        ctx.lineWidth = 2.2
        ctx.lineCap = "round"
        ctx.beginPath()
        ctx.moveTo(m, m); ctx.lineTo(w - m, h - m)
        ctx.moveTo(w - m, m); ctx.lineTo(m, h - m)
        ctx.stroke()
    }
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()
}
