import QtQuick

// A soft glow around a circle drawn with plain rings, for the software scene graph, which
// runs no shader effects.
Item {
    id: halo

    property color color: Theme.accent
    property real strength: 0.3
    property real reach: 12

    Repeater {
        model: 10
        Rectangle {
            required property int index
            readonly property real grow: (index + 1) * halo.reach / 10
            readonly property real fade: 1 - index / 10
            anchors.centerIn: parent
            width: halo.width + 2 * grow
            height: width
            radius: width / 2
            color: "transparent"
            border.width: halo.reach / 10 + 0.5
            border.color: halo.color
            opacity: halo.strength * fade * fade * 0.4
        }
    }
}
