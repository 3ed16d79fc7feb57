import QtQuick
import QtQuick.Controls
import Pulvano.Widgets

// A wheel that reports only the user's choices: `chosen` fires when a drag or flick the
// user made comes to rest. Positioning it (jumpTo, glideTo) reports nothing, so opening
// the picker or a change made elsewhere never counts as a choice.
Tumbler {
    id: wheel

    signal chosen(int index)

    property bool userMoving: false

    visibleItemCount: 5
    wrap: false
    focusPolicy: Qt.NoFocus

    function jumpTo(index) {
        if (index < 0)
            return
        currentIndex = index
        // The view may still show an earlier position if it was laid out after the index
        // was set; put it on the entry as well.
        positionViewAtIndex(index, Tumbler.Center)
    }
    function glideTo(index) {
        glide.from = currentIndex
        glide.to = index
        glide.restart()
    }

    NumberAnimation {
        id: glide
        target: wheel
        property: "currentIndex"
        duration: 250
        easing.type: Easing.OutCubic
    }

    onMovingChanged: {
        if (moving) {
            userMoving = true
        } else if (userMoving) {
            userMoving = false
            wheel.chosen(currentIndex)
        }
    }

    Rectangle { y: wheel.height / 2 - wheel.height / wheel.visibleItemCount / 2; width: wheel.width; height: 1; color: "#2E7A84" }
    Rectangle { y: wheel.height / 2 + wheel.height / wheel.visibleItemCount / 2; width: wheel.width; height: 1; color: "#2E7A84" }
}
