import QtQuick
import Pulvano.Widgets

// What a modal pop-up lays over the window behind it. A plain rectangle in place of the
// style's, which washes the dark window in light grey.
Rectangle {
    color: Theme.scrim
}
