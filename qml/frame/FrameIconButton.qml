import QtQuick
import QtQuick.Controls
import Pulvano
import Pulvano.Widgets

// A round icon button of the top row. It never takes the keyboard focus: Space belongs
// to the home screen.
ItemDelegate {
    id: button

    property string iconName
    property color iconColor: Theme.labelGrey
    property string tip

    implicitWidth: 40
    implicitHeight: 40
    padding: 8
    focusPolicy: Qt.NoFocus
    ToolTip.visible: hovered && tip.length > 0
    ToolTip.delay: 600
    ToolTip.text: tip
    contentItem: LineIcon {
        name: button.iconName
        color: button.iconColor
        size: 24
    }
    background: Rectangle {
        radius: width / 2
        color: button.down ? Theme.containerHigh : button.hovered ? Theme.containerLow : "transparent"
    }
}
