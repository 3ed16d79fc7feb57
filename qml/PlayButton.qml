import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects

// The 72 px play/stop button with its keyboard hint below.
Column {
    id: block

    required property bool showsStop
    property bool busy: false
    signal pressed()

    spacing: 10

    Item {
        width: 72
        height: 72
        anchors.horizontalCenter: parent.horizontalCenter

        SoftHalo {
            visible: GraphicsInfo.api === GraphicsInfo.Software
            anchors.fill: ring
            strength: block.showsStop ? 0.55 : 0.3
            reach: block.showsStop ? 13 : 9
        }
        RectangularGlow {
            visible: GraphicsInfo.api !== GraphicsInfo.Software
            anchors.fill: ring
            cornerRadius: ring.radius + glowRadius
            glowRadius: block.showsStop ? 13 : 9
            spread: 0.1
            color: Theme.accent
            opacity: block.showsStop ? 0.55 : 0.3
        }
        Rectangle {
            id: ring
            anchors.fill: parent
            radius: width / 2
            color: mouse.pressed ? Qt.lighter(Theme.buttonFill, 1.3) : Theme.buttonFill
            border.width: 2.5
            border.color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b,
                                  block.showsStop ? 1 : 0.8)
        }
        Icon {
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: block.showsStop ? 0 : 2
            name: block.showsStop ? "stop" : "play"
            size: 34
        }
        MouseArea {
            id: mouse
            anchors.fill: parent
            enabled: !block.busy
            hoverEnabled: true
            onClicked: block.pressed()
        }
        ToolTip.visible: block.showsStop && mouse.containsMouse
        ToolTip.text: qsTrId("stopPlayback")
        ToolTip.delay: 500
    }

    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTrId("keyboardHint")
        color: Theme.hintGrey
        font.pixelSize: 12
    }
}
