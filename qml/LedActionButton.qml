import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects

// The large round glowing button with a caption below; without an action it is disabled.
Column {
    id: block

    property string iconName
    property var onTrigger: null
    property string caption

    enabled: onTrigger !== null
    opacity: enabled ? 1 : 0.45
    spacing: 8

    Item {
        width: 68
        height: 68
        anchors.horizontalCenter: parent.horizontalCenter

        SoftHalo {
            visible: GraphicsInfo.api === GraphicsInfo.Software
            anchors.fill: ring
            strength: 0.35
            reach: 10
        }
        RectangularGlow {
            visible: GraphicsInfo.api !== GraphicsInfo.Software
            anchors.fill: ring
            cornerRadius: ring.radius + glowRadius
            glowRadius: 10
            spread: 0.1
            color: Theme.accent
            opacity: 0.35
        }
        Rectangle {
            id: ring
            anchors.fill: parent
            radius: width / 2
            color: mouse.pressed ? Qt.lighter(Theme.buttonFill, 1.3) : Theme.buttonFill
            border.width: 2.5
            border.color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.85)
        }
        Icon {
            anchors.centerIn: parent
            name: block.iconName
            size: 32
        }
        MouseArea {
            id: mouse
            anchors.fill: parent
            onClicked: if (block.onTrigger) block.onTrigger()
        }
    }

    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        text: block.caption
        color: Theme.labelGrey
        font.pixelSize: 11
    }
}
