import QtQuick
import QtQuick.Templates as T
import Pulvano
import Pulvano.Widgets

// The app's push button, filled (the main action of a sheet or dialog), outlined, or text
// only. Drawn with plain rectangles, so every renderer shows its fill and no press leaves a
// ripple behind; its label keeps the case it is written in (the style would capitalise it).
// It never takes the keyboard focus: Space belongs to the home screen.
T.Button {
    id: button

    property bool filled: false
    property bool outlined: false
    // The fill of a filled button; the border and the label of the others.
    property color tint: Theme.accent
    property color labelColor: filled ? Theme.textOnAccent : tint
    // A line icon before the label.
    property string iconName
    property real iconSize: 18
    property real radius: height / 2

    implicitWidth: Math.max(64, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(40, implicitContentHeight + topPadding + bottomPadding)
    verticalPadding: 8
    horizontalPadding: 16
    spacing: 8
    focusPolicy: Qt.NoFocus
    font.pixelSize: 14
    font.weight: Font.DemiBold
    font.capitalization: Font.MixedCase
    opacity: enabled ? 1 : Theme.disabledOpacity

    contentItem: Item {
        // From what the label needs, not from the width it has been given.
        implicitWidth: (icon.visible ? icon.width + face.spacing : 0) + label.implicitWidth
        implicitHeight: Math.max(icon.visible ? icon.height : 0, label.implicitHeight)

        Row {
            id: face
            anchors.centerIn: parent
            spacing: button.spacing

            LineIcon {
                id: icon
                anchors.verticalCenter: parent.verticalCenter
                visible: button.iconName.length > 0
                name: button.iconName
                size: button.iconSize
                color: button.labelColor
            }
            Text {
                id: label
                objectName: "buttonLabel"
                anchors.verticalCenter: parent.verticalCenter
                // Never wider than the button: a label that does not fit shows as cut.
                width: Math.min(implicitWidth,
                                button.availableWidth - (icon.visible ? icon.width + face.spacing : 0))
                text: button.text
                font: button.font
                color: button.labelColor
                elide: Text.ElideRight
            }
        }
    }

    background: Rectangle {
        implicitHeight: 40
        radius: button.radius
        color: button.filled ? (button.down ? Qt.darker(button.tint, 1.2) : button.tint)
                             : button.down ? Qt.rgba(button.tint.r, button.tint.g, button.tint.b, 0.14)
                                           : "transparent"
        border.width: button.outlined ? 1 : 0
        border.color: button.tint
    }
}
