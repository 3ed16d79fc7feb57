import QtQuick
import QtQuick.Controls
import Pulvano
import Pulvano.Widgets

// The middle of the metronome dial: the tempo, blinking orange during the count-in.
Column {
    id: center

    required property int bpm
    required property real dialSize
    required property bool countingIn
    required property bool blinkOn

    spacing: 0

    Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "up"; size: 18; color: Theme.arrowTeal }

    TempoNumber {
        anchors.horizontalCenter: parent.horizontalCenter
        bpm: center.bpm
        countingIn: center.countingIn
        blinkOn: center.blinkOn
        font.pixelSize: center.dialSize >= 300 ? 56 : 44
    }

    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        text: "BPM"
        color: Theme.captionGrey
        font.pixelSize: 12
        font.letterSpacing: 3
    }

    Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "down"; size: 18; color: Theme.arrowTeal }
}
