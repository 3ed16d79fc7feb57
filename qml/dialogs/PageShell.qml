import QtQuick
import Pulvano.Widgets

// A secondary page over the home screen (help, statistics, tuner): it fills its parent with
// the page surface, and neither presses, wheel turns nor keys that the page leaves unused
// reach the home screen beneath. The page's own ModalKeyboardScope says what Esc means.
FocusScope {
    focus: true

    Keys.onPressed: event => event.accepted = true
    Keys.onReleased: event => event.accepted = true

    Rectangle {
        anchors.fill: parent
        color: Theme.surface
    }
    // Presses and wheel turns that miss a control end here.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }
}
