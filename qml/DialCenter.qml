import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects

// The middle of the metronome dial: the tempo, blinking orange during the count-in.
Column {
    id: center

    required property int bpm
    required property real dialSize
    required property bool countingIn
    required property bool blinkOn

    spacing: 0

    Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "up"; size: 18; color: Theme.arrowTeal }

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: number.implicitWidth
        height: number.implicitHeight
        opacity: center.countingIn && !center.blinkOn ? 0.15 : 1
        Behavior on opacity { NumberAnimation { duration: 50 } }

        Label {
            id: number
            objectName: "tempoNumber"
            text: center.bpm
            color: center.countingIn ? Theme.warning : Theme.accent
            font.pixelSize: center.dialSize >= 300 ? 56 : 44
            font.bold: true
            visible: false
        }
        Glow {
            anchors.fill: number
            source: number
            radius: 18
            samples: 37
            color: Qt.rgba(number.color.r, number.color.g, number.color.b, 0.75)
            transparentBorder: true
        }
        ShaderEffectSource { anchors.fill: number; sourceItem: number }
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
