import QtQuick
import QtQuick.Templates as T
import Pulvano.Widgets

// A slider that shows a value of the state and reports only what the user does, through
// `chosen`. After each move it shows the state's value again, so a value the state snapped
// or limited puts the handle where the value really is. Drawn with plain rectangles: no
// press leaves a ripple behind. It never takes the keyboard focus.
T.Slider {
    id: slider

    // The state's value.
    property real shown
    signal chosen(real value)

    implicitWidth: 200
    implicitHeight: 32
    focusPolicy: Qt.NoFocus
    value: shown
    snapMode: stepSize > 0 ? T.Slider.SnapAlways : T.Slider.NoSnap

    onMoved: {
        chosen(value)
        value = Qt.binding(() => slider.shown)
    }

    background: Rectangle {
        x: slider.leftPadding
        y: slider.topPadding + (slider.availableHeight - height) / 2
        width: slider.availableWidth
        height: 4
        radius: 2
        color: Theme.outlineVariant

        Rectangle {
            // Up to the middle of the handle.
            width: slider.handle ? slider.handle.x - slider.leftPadding + slider.handle.width / 2 : 0
            height: parent.height
            radius: 2
            color: Theme.accent
        }
    }
    handle: Rectangle {
        objectName: "sliderHandle"
        x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
        y: slider.topPadding + (slider.availableHeight - height) / 2
        implicitWidth: 18
        implicitHeight: 18
        radius: width / 2
        color: Theme.accent
        border.width: slider.pressed ? 3 : 0
        border.color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.5)
    }
}
