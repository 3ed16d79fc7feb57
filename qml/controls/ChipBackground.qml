import QtQuick
import Pulvano.Widgets

// The rounded, bordered box of the bottom bar's chips and quick buttons.
Rectangle {
    property bool pressed: false

    radius: 12
    color: pressed ? Theme.containerHigh : Theme.containerLow
    border.width: 1
    border.color: Theme.outlineVariant
}
