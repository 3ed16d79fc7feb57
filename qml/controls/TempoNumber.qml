import QtQuick
import Pulvano.Widgets

// The big tempo in the middle of a dial: bold, glowing in its own colour. During a count-in
// it turns orange and blinks with the beat, fully lit in the first half of each beat and
// nearly out in the second, each change fading over 50 ms.
GlowLabel {
    id: number

    required property int bpm
    required property bool countingIn
    required property bool blinkOn

    objectName: "tempoNumber"
    text: bpm
    color: countingIn ? Theme.warning : Theme.accent
    font.bold: true
    opacity: countingIn && !blinkOn ? 0.15 : 1
    Behavior on opacity { NumberAnimation { duration: 50 } }
}
