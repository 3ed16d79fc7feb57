import QtQuick
import QtQuick.Controls
import Pulvano
import Pulvano.Widgets

// One labelled volume slider. Reports only what the user does: `moved` while dragging and
// `released` at the end of a drag; the shown value always comes from the state.
Column {
    id: row

    property string label
    property real value
    property string readout
    property bool accent: false
    property bool emphasize: false
    // Slider steps; 0 = continuous.
    property int divisions: 0
    property bool muted: false

    signal moved(real value)
    signal released()

    spacing: 2

    Item {
        width: row.width
        height: caption.implicitHeight
        Label {
            id: caption
            text: row.label
            font.bold: row.emphasize || row.accent
            color: row.accent ? Theme.accent : Theme.textOnSurface
        }
        Label {
            objectName: "volumeReadout"
            anchors.right: parent.right
            text: row.readout
            font.pixelSize: 12
            color: row.muted ? Theme.error : Theme.outline
        }
    }
    AppSlider {
        objectName: "volumeSlider"
        width: row.width
        height: 34
        from: 0
        to: 1
        stepSize: row.divisions > 0 ? 1 / row.divisions : 0
        shown: Math.max(0, Math.min(1, row.value))
        onChosen: value => row.moved(value)
        onPressedChanged: if (!pressed) row.released()
    }
}
