import QtQuick
import QtQuick.Controls
import Pulvano
import Pulvano.Widgets

// One square button of the quick bar. Locked, its face fades to 35 %, a lock sits in the
// corner and a tap does nothing. It never takes the keyboard focus.
AbstractButton {
    id: button

    property string label
    property bool locked: false
    default property alias face: faceHolder.data

    implicitWidth: 52
    implicitHeight: 52
    focusPolicy: Qt.NoFocus
    hoverEnabled: true
    ToolTip.visible: hovered
    ToolTip.delay: 600
    ToolTip.text: label
    Accessible.name: label

    background: ChipBackground {
        radius: 14
        pressed: button.down && !button.locked
    }

    contentItem: Item {
        Item {
            id: faceHolder
            anchors.fill: parent
            opacity: button.locked ? 0.35 : 1
        }
        LineIcon {
            visible: button.locked
            name: "lock"
            size: 13
            color: Theme.labelGrey
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.topMargin: -4
            anchors.rightMargin: -4
        }
    }
}
