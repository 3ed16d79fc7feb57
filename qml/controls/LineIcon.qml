import QtQuick
import Pulvano.Widgets

// The frame's line icons on a 24-unit grid, drawn once into a small canvas:
// "speaker", "speakerMuted", "list", "lock", "menu", "pip", "pin" (filled) and
// "pinOutline".
Canvas {
    id: icon

    property string name
    property color color: Theme.labelGrey
    property real size: 24

    width: size
    height: size
    implicitWidth: size
    implicitHeight: size

    // Per icon: the outlines to stroke and the shapes to fill, as SVG path data.
    readonly property var shapes: ({
        "speaker": { fill: "M4 9 H8 L13 5 V19 L8 15 H4 Z",
                     stroke: "M16 9 Q18 12 16 15 M18.5 6.5 Q22.5 12 18.5 17.5" },
        "speakerMuted": { fill: "M4 9 H8 L13 5 V19 L8 15 H4 Z",
                          stroke: "M16 9.5 L21 14.5 M21 9.5 L16 14.5" },
        "list": { fill: "M4 6 H6.5 V8.5 H4 Z M4 10.8 H6.5 V13.3 H4 Z M4 15.6 H6.5 V18.1 H4 Z",
                  stroke: "M9 7.2 H20 M9 12 H20 M9 16.8 H20" },
        "lock": { fill: "M5.5 11 H18.5 V20.5 H5.5 Z",
                  stroke: "M8.5 11 V8 A3.5 3.5 0 0 1 15.5 8 V11" },
        "menu": { fill: "", stroke: "M4 7 H20 M4 12 H20 M4 17 H20" },
        "pip": { fill: "M12.5 12 H19 V17 H12.5 Z", stroke: "M3 5 H21 V19 H3 Z" },
        "pin": { fill: "M9 3 H15 L14 9 L17.5 13.5 H6.5 L10 9 Z", stroke: "M12 13.5 V21" },
        "pinOutline": { fill: "", stroke: "M9 3 H15 L14 9 L17.5 13.5 H6.5 L10 9 Z M12 13.5 V21" }
    })

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        const shape = shapes[name]
        if (!shape)
            return
        ctx.scale(size / 24, size / 24)
        ctx.fillStyle = color
        ctx.strokeStyle = color
        ctx.lineWidth = 1.8
        ctx.lineCap = "round"
        ctx.lineJoin = "round"
        if (shape.fill) {
            ctx.path = shape.fill
            ctx.fill()
        }
        if (shape.stroke) {
            ctx.path = shape.stroke
            ctx.stroke()
        }
    }
    onNameChanged: requestPaint()
    onColorChanged: requestPaint()
    onSizeChanged: requestPaint()
}
