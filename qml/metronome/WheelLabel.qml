import QtQuick
import QtQuick.Controls
import Pulvano.Widgets

// One entry of a wheel, centred in its row and drawn in its own colour, also off the
// selection band: the band's two lines mark the choice.
Label {
    color: Theme.accent
    font.pixelSize: 22
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
