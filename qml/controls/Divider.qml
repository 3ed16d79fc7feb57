import QtQuick
import Pulvano.Widgets

// A thin line between the sections of a panel, sheet or drawer.
Rectangle {
    implicitHeight: 1
    height: 1
    color: Theme.containerHighest
}
