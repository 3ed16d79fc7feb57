import QtQuick
import QtQuick.Controls
import Pulvano
import Pulvano.Widgets

// The small stop button beside the trainer's pause button: a rounded square with a red stop
// icon and a soft red glow; disabled, its border fades and the glow goes out.
AbstractButton {
    id: button

    property real size: 46
    property real iconSize: 23
    readonly property color red: "#FF6B6B"

    implicitWidth: size
    implicitHeight: size
    focusPolicy: Qt.NoFocus

    ToolTip.visible: hovered
    ToolTip.text: qsTrId("stopPlayback")
    ToolTip.delay: 500

    background: Item {
        // The glow: a few widening, fading outlines around the square.
        Repeater {
            model: button.enabled ? 4 : 0
            Rectangle {
                required property int index
                readonly property real grow: 2 + 3 * index
                x: -grow
                y: -grow
                width: button.width + 2 * grow
                height: width
                radius: 0.28 * button.size + grow
                color: "transparent"
                border.width: 3
                border.color: Qt.rgba(button.red.r, button.red.g, button.red.b, 0.12 - 0.025 * index)
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: 0.28 * button.size
            color: button.down ? Theme.buttonFillPressed : Theme.buttonFill
            border.width: 1.5
            border.color: Qt.rgba(button.red.r, button.red.g, button.red.b,
                                  button.enabled ? 0.7 : 0.25)
        }
    }
    contentItem: Item {
        Icon {
            anchors.centerIn: parent
            name: "stop"
            size: button.iconSize
            color: button.red
            opacity: button.enabled ? 1 : Theme.disabledOpacity
        }
    }
}
