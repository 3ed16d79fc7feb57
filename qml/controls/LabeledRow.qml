import QtQuick
import QtQuick.Controls
import Pulvano
import Pulvano.Widgets

// One settings row: the label at the left (scaled down when a language makes it long), a
// slider taking the remaining width, and the current value as text at the right. The slider
// shows `value` and reports only what the user does, through `moved`.
Item {
    id: row

    property string label
    property real value
    property real from: 0
    property real to: 1
    // 0: continuous.
    property real stepSize: 0
    property string valueText

    signal moved(real value)

    implicitHeight: 44

    Label {
        id: caption
        objectName: "rowLabel"
        // One width for every row, so that the sliders line up.
        width: 120
        height: row.height
        text: row.label
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 9
        verticalAlignment: Text.AlignVCenter
    }
    AppSlider {
        objectName: "rowSlider"
        x: caption.width + 12
        width: readout.x - x - 12
        height: row.height
        from: row.from
        to: row.to
        stepSize: row.stepSize
        shown: row.value
        onChosen: value => row.moved(value)
    }
    Label {
        id: readout
        objectName: "rowValue"
        x: row.width - width
        width: Math.max(72, implicitWidth)
        height: row.height
        text: row.valueText
        color: Theme.accent
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
    }
}
