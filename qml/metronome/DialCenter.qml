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

    GlowLabel {
        objectName: "tempoNumber"
        anchors.horizontalCenter: parent.horizontalCenter
        text: center.bpm
        color: center.countingIn ? Theme.warning : Theme.accent
        font.pixelSize: center.dialSize >= 300 ? 56 : 44
        font.bold: true
        opacity: center.countingIn && !center.blinkOn ? 0.15 : 1
        Behavior on opacity { NumberAnimation { duration: 50 } }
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
