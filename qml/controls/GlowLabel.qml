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

    Repeater {
        model: 20
        Label {
            required property int index
            // Eight copies 2 px out, twelve 5 px out, the outer ones fainter.
            readonly property bool near: index < 8
            readonly property real reach: near ? 2 : 5
            readonly property real angle: near ? index * Math.PI / 4 : (index - 8) * Math.PI / 6
            x: reach * Math.cos(angle)
            y: reach * Math.sin(angle)
            text: label.text
            font: label.font
            color: label.color
            opacity: near ? 0.16 : 0.07
        }
    }

    Label {
        id: label
    }
}
