import QtQuick

// Stand-in ring until the LED dial control is in place.
Item {
    id: dial
    required property real size
    required property var home
    default property alias center: holder.data
    width: size
    height: size
    Repeater {
        model: dial.home.beats
        Rectangle {
            required property int index
            width: 14; height: 14; radius: 7
            x: dial.size / 2 + dial.size * 0.45 * Math.sin(2 * Math.PI * index / dial.home.beats) - 7
            y: dial.size / 2 - dial.size * 0.45 * Math.cos(2 * Math.PI * index / dial.home.beats) - 7
            color: index === dial.home.currentBeat ? (dial.home.countingIn ? Theme.warning : Theme.accent) : "#39414B"
        }
    }
    Item { id: holder; anchors.fill: parent }
}
