import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Pulvano
import Pulvano.Widgets

// A round button showing only an icon: a line icon by name, or any drawn icon placed inside
// it. Drawn plainly, so no press leaves a ripple behind; disabled, it fades and ignores
// clicks. It never takes the keyboard focus: Space belongs to the home screen.
T.AbstractButton {
    id: button

    property string iconName
    property color iconColor: Theme.labelGrey
    property real iconSize: 24
    property string tip
    // Another drawn icon in place of the line icon, centred.
    default property alias face: holder.data

    implicitWidth: 40
    implicitHeight: 40
    focusPolicy: Qt.NoFocus
    hoverEnabled: true
    opacity: enabled ? 1 : Theme.disabledOpacity
    ToolTip.visible: hovered && tip.length > 0
    ToolTip.delay: 600
    ToolTip.text: tip

    background: Rectangle {
        radius: width / 2
        color: button.down ? Theme.containerHigh : button.hovered ? Theme.containerLow : "transparent"
    }
    contentItem: Item {
        LineIcon {
            anchors.centerIn: parent
            visible: button.iconName.length > 0
            name: button.iconName
            size: button.iconSize
            color: button.iconColor
        }
        Item {
            id: holder
            anchors.fill: parent
        }
    }
}
