import QtQuick
import QtQuick.Controls
import Pulvano
import Pulvano.Widgets

// The middle of the trainer's dial: the plan's first and last tempo, the sounding tempo
// (blinking orange during a count-in) and how much each stage adds.
Column {
    id: center

    required property int bpm
    required property real dialSize
    required property bool banner
    required property bool blinkOn
    required property int firstBpm
    required property int lastBpm
    required property int stepIncrement

    spacing: 0

    Label {
        objectName: "planTempos"
        anchors.horizontalCenter: parent.horizontalCenter
        text: center.firstBpm + " → " + center.lastBpm
        color: Theme.captionGrey
        font.pixelSize: 12
    }

    TempoNumber {
        anchors.horizontalCenter: parent.horizontalCenter
        bpm: center.bpm
        countingIn: center.banner
        blinkOn: center.blinkOn
        font.pixelSize: center.dialSize >= 290 ? 48 : 40
    }

    Label {
        objectName: "stepCaption"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, 0.42 * center.dialSize)
        text: "BPM · " + qsTrId("practiceStepIncrement").arg(center.stepIncrement)
        color: Theme.captionGrey
        font.pixelSize: 11
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 6
        horizontalAlignment: Text.AlignHCenter
    }
}
