import QtQuick
import QtQuick.Controls

// A small round button; without an action it is disabled.
AbstractButton {
    id: button

    property string iconName
    property var onTrigger: null

    enabled: onTrigger !== null
    width: 40
    height: 40
    focusPolicy: Qt.NoFocus
    opacity: enabled ? 1 : 0.45
    onClicked: if (onTrigger) onTrigger()

    background: Rectangle {
        radius: width / 2
        color: button.down ? Qt.lighter(Theme.buttonFill, 1.3) : Theme.buttonFill
        border.width: 1.5
        border.color: Theme.outlineVariant
    }
    contentItem: Item {
        Icon { anchors.centerIn: parent; name: button.iconName; size: 20 }
    }
}
