import QtQuick
import QtQuick.Controls
import Pulvano
import Pulvano.Widgets

// The 72 px play/stop button with its keyboard hint below. Showing stop, its border is fully
// opaque and its glow stronger.
Column {
    id: block

    required property bool showsStop
    signal triggered()

    spacing: 10

    GlowRing {
        id: ring
        anchors.horizontalCenter: parent.horizontalCenter
        implicitWidth: 72
        implicitHeight: 72
        iconName: block.showsStop ? "stop" : "play"
        iconSize: 34
        iconOffset: block.showsStop ? 0 : 2
        borderOpacity: block.showsStop ? 1 : 0.8
        glowOpacity: block.showsStop ? 0.55 : 0.3
        glowBlur: block.showsStop ? 26 : 18
        onClicked: block.triggered()

        ToolTip.visible: block.showsStop && hovered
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
