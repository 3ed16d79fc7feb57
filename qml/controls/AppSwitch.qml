import QtQuick
import QtQuick.Templates as T
import Pulvano

// A bare switch: the track and knob, nothing else. It never takes the keyboard focus.
T.Switch {
    id: toggle

    implicitWidth: indicator.implicitWidth + leftPadding + rightPadding
    implicitHeight: indicator.implicitHeight + topPadding + bottomPadding
    padding: 4
    focusPolicy: Qt.NoFocus

    indicator: SwitchIndicator {
        x: toggle.leftPadding
        y: toggle.topPadding + (toggle.availableHeight - height) / 2
        control: toggle
    }
}
