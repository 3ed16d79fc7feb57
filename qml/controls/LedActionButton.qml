import QtQuick
import QtQuick.Controls
import Pulvano
import Pulvano.Widgets

// The large round glowing button with a caption below; disabled, it fades with its caption.
Column {
    id: block

    property string iconName
    property string caption
    signal triggered()

    opacity: enabled ? 1 : Theme.disabledOpacity
    spacing: 8

    GlowRing {
        anchors.horizontalCenter: parent.horizontalCenter
        iconName: block.iconName
        onClicked: block.triggered()
    }

    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        text: block.caption
        color: Theme.labelGrey
        font.pixelSize: 11
    }
}
