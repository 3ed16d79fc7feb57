import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Pulvano
import Pulvano.Widgets

// Today's session time; a tap opens the summary panel. At every half hour it hops: the
// icon and the time alternately, the chip swelling a little about its bottom-left corner.
T.ItemDelegate {
    id: chip

    required property PracticeSession session
    // The bounce's phase, 0 to 1, running while the session says the chip bounces.
    property real t: 0

    implicitWidth: 88
    padding: 8
    leftPadding: 12
    focusPolicy: Qt.NoFocus
    hoverEnabled: true
    background: ChipBackground { pressed: chip.down }
    ToolTip.visible: hovered
    ToolTip.delay: 600
    ToolTip.text: qsTrId("statsTitle")

    NumberAnimation on t {
        running: chip.session.chipBouncing
        from: 0
        to: 1
        duration: 450
        loops: Animation.Infinite
        onRunningChanged: if (!running) chip.t = 0
    }

    transform: Scale {
        origin.x: 0
        origin.y: chip.height
        xScale: chip.session.chipBouncing ? 1.12 + 0.05 * Math.sin(2 * Math.PI * chip.t) : 1
        yScale: xScale
    }

    contentItem: Row {
        spacing: 6
        StatsIcon {
            name: "timer"
            size: 16
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: chip.session.chipBouncing
                ? -3.5 * Math.abs(Math.sin(2 * Math.PI * chip.t)) : 0
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: chip.session.chipBouncing
                ? -3.5 * Math.abs(Math.sin(2 * Math.PI * chip.t - Math.PI / 2)) : 0
            text: chip.session.formatHm(chip.session.displaySessionSeconds)
            font.pixelSize: 14
            font.weight: Font.DemiBold
        }
    }
}
