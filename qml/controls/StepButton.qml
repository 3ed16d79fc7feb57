import QtQuick
import QtQuick.Controls
import Pulvano
import Pulvano.Widgets

// A small round button with an icon; disabled, it fades and ignores clicks.
AbstractButton {
    id: button

    property string iconName
    signal triggered()

    width: 40
    height: 40
    focusPolicy: Qt.NoFocus
    opacity: enabled ? 1 : Theme.disabledOpacity
    onClicked: triggered()

    background: Rectangle {
        radius: width / 2
        color: button.down ? Theme.buttonFillPressed : Theme.buttonFill
        border.width: 1.5
        border.color: Theme.outlineVariant
    }
    contentItem: Item {
        Icon { anchors.centerIn: parent; name: button.iconName; size: 20 }
    }
}
