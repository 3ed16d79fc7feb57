import QtQuick
import QtQuick.Controls
import Pulvano.Widgets

// One tuning peg: the string's note over its number. The sounding string's peg is ringed
// and lettered in the accent colour, brighter while its pluck flashes; its glow is drawn
// by the headstock underneath.
AbstractButton {
    id: peg

    property real size: 48
    property string note
    property int number: 1
    property bool active: false
    property bool plucking: false

    readonly property color ringColour: plucking ? Qt.tint(Theme.accent, Qt.rgba(1, 1, 1, 0.55))
                                                 : Theme.accent

    width: size
    height: size
    focusPolicy: Qt.NoFocus

    background: Rectangle {
        radius: width / 2
        color: peg.down ? Theme.buttonFillPressed : Theme.buttonFill
        border.width: peg.active ? 1.8 : 1
        border.color: peg.active ? peg.ringColour : Theme.outlineVariant
    }
    contentItem: Item {
        Column {
            anchors.centerIn: parent
            spacing: peg.size * 0.04
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: peg.note
                font.bold: true
                font.pixelSize: Math.round(peg.size * 0.3)
                color: peg.active ? Theme.accent : Theme.textOnSurface
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: peg.number
                font.weight: Font.DemiBold
                font.pixelSize: Math.round(peg.size * 0.2)
                color: peg.active ? Theme.accent : Theme.labelGrey
            }
        }
    }
}
