import QtQuick
import QtQuick.Controls

// Crisp text with a soft glow of its own colour: faint copies of the text on two circles
// around it, under the text itself. Plain text items draw alike on every renderer, so the
// glow looks the same with or without a graphics card, and the digits stay sharp.
Item {
    id: glowLabel

    property alias text: label.text
    property alias font: label.font
    property alias color: label.color

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    // The copies are drawn once into a layer and the layer is reused while the text stays
    // the same: a repaint of the dial beneath then costs one image instead of twenty runs of
    // glyphs. The layer reaches past the label by the copies' outer circle.
    Item {
        id: halo
        // What every copy shows: the label's text, colour and font.
        readonly property alias text: label.text
        readonly property alias color: label.color
        readonly property alias font: label.font
        readonly property real reach: 6
        x: -reach
        y: -reach
        width: label.implicitWidth + 2 * reach
        height: label.implicitHeight + 2 * reach
        // Only while shown: a layer is not redrawn while hidden, so an image kept over a
        // hidden spell could show the colour from before it.
        layer.enabled: visible

        Repeater {
            model: 20
            Label {
                required property int index
                // Eight copies 2 px out, twelve 5 px out, the outer ones fainter.
                readonly property bool near: index < 8
                readonly property real reach: near ? 2 : 5
                readonly property real angle: near ? index * Math.PI / 4 : (index - 8) * Math.PI / 6
                x: halo.reach + reach * Math.cos(angle)
                y: halo.reach + reach * Math.sin(angle)
                text: halo.text
                font: halo.font
                color: halo.color
                opacity: near ? 0.16 : 0.07
            }
        }
    }

    Label {
        id: label
    }
}
