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
    readonly property bool softwareScene: GraphicsInfo.api === GraphicsInfo.Software

    spacing: 0

    Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "up"; size: 18; color: Theme.arrowTeal }

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: number.implicitWidth
        height: number.implicitHeight
        opacity: center.countingIn && !center.blinkOn ? 0.15 : 1
        Behavior on opacity { NumberAnimation { duration: 50 } }

        // The software scene graph runs no shader effects: there the glow is a halo of
        // faint copies around the number.
        Repeater {
            model: center.softwareScene ? 20 : 0
            Label {
                required property int index
                readonly property real reach: index < 8 ? 2 : 5
                readonly property real angle: index < 8 ? index * Math.PI / 4
                                                        : (index - 8) * Math.PI / 6
                x: reach * Math.cos(angle)
                y: reach * Math.sin(angle)
                text: number.text
                font: number.font
                color: number.color
                opacity: index < 8 ? 0.16 : 0.07
            }
        }

        Label {
            id: number
            objectName: "tempoNumber"
            text: center.bpm
            color: center.countingIn ? Theme.warning : Theme.accent
            font.pixelSize: center.dialSize >= 300 ? 56 : 44
            font.bold: true
            visible: center.softwareScene
        }
        Glow {
            visible: !center.softwareScene
            anchors.fill: number
            source: number
            radius: 18
            samples: 37
            color: Qt.rgba(number.color.r, number.color.g, number.color.b, 0.75)
            transparentBorder: true
        }
        ShaderEffectSource {
            visible: !center.softwareScene
            anchors.fill: number
            sourceItem: number
        }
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
