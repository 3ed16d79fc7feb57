import QtQuick
import QtQuick.Controls
import Pulvano
import Pulvano.Widgets

// The mini window: today's practice time, the trainer's caption and the way back on top;
// play (and the trainer's stop), the tempo and the beat lamps in the middle; the plan's
// progress at the bottom.
Rectangle {
    id: mini

    required property HomePageState home
    readonly property WindowModes modes: home.windowModes
    readonly property MiniWindow view: home.windowModes.mini
    readonly property TrainerRun trainer: home.trainer
    readonly property MetronomeTransport transport: home.transport
    readonly property bool planActive: home.training

    color: Theme.surface
    focus: true

    // The lamps' glows reach beyond their row, over the whole window and under the controls.
    BeatLamps {
        objectName: "miniLamps"
        anchors.fill: parent
        beats: mini.home.beats
        levels: mini.home.beatLevels
        currentBeat: mini.transport.currentBeat
        flashLevel: mini.transport.flashLevel
        rowArea: {
            // Depends on the geometry of the row and of its parents.
            void (lampRow.x + lampRow.width + lampRow.height + mainLine.y + content.x)
            return lampRow.mapToItem(mini, 0, 0, lampRow.width, lampRow.height)
        }
    }

    Item {
        id: content
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 8
        anchors.topMargin: 6
        anchors.bottomMargin: 8

        // ---- Top line: today's time, the trainer's caption, the way back
        Item {
            id: topLine
            width: parent.width
            height: 28

            Row {
                id: today
                anchors.verticalCenter: parent.verticalCenter
                spacing: 5
                MiniIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "timer"
                    size: 14
                }
                Label {
                    objectName: "miniToday"
                    anchors.verticalCenter: parent.verticalCenter
                    text: mini.home.session.todayText
                    color: Theme.labelGrey
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                }
            }

            Label {
                objectName: "miniCaption"
                anchors.left: today.right
                anchors.leftMargin: 10
                anchors.right: restore.left
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                visible: mini.planActive
                horizontalAlignment: Text.AlignHCenter
                text: mini.trainer.compactStatusText
                color: mini.trainer.banner ? Theme.warning : Theme.captionGrey
                font.pixelSize: 12
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 7
            }

            AbstractButton {
                id: restore
                objectName: "miniRestore"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                implicitWidth: 28
                implicitHeight: 28
                focusPolicy: Qt.NoFocus
                ToolTip.visible: hovered
                ToolTip.delay: 600
                ToolTip.text: qsTrId("tooltipExitMini")
                background: Rectangle {
                    radius: 6
                    color: restore.down ? Theme.buttonFillPressed
                         : restore.hovered ? Theme.buttonFill : "transparent"
                }
                contentItem: Item {
                    MiniIcon {
                        anchors.centerIn: parent
                        name: "openInFull"
                        size: 18
                        color: Theme.textOnSurface
                    }
                }
                onClicked: mini.modes.exitMini()
            }
        }

        // ---- Main line: transport, tempo, beat lamps
        Item {
            id: mainLine
            anchors.top: topLine.bottom
            anchors.topMargin: 6
            anchors.bottom: progress.top
            anchors.bottomMargin: 6
            width: parent.width

            Row {
                id: transportButtons
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12

                GlowRing {
                    objectName: "miniPlay"
                    anchors.verticalCenter: parent.verticalCenter
                    implicitWidth: 46
                    implicitHeight: 46
                    iconName: mini.view.playIcon
                    iconSize: 26
                    iconOffset: iconName === "play" ? 1.5 : 0
                    glowBlur: 12
                    enabled: mini.view.playEnabled
                    opacity: enabled ? 1 : Theme.disabledOpacity
                    onClicked: mini.view.play()
                }
                StopSatelliteButton {
                    objectName: "miniStop"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: mini.view.showStop
                    size: 36
                    iconSize: 20
                    enabled: mini.view.playEnabled
                    onClicked: mini.view.stop()
                }
            }

            Row {
                id: tempo
                anchors.left: transportButtons.right
                anchors.leftMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                GlowLabel {
                    id: tempoNumber
                    objectName: "miniTempo"
                    text: mini.home.bpm
                    color: mini.trainer.banner ? Theme.warning : Theme.accent
                    font.pixelSize: 34
                    font.bold: true
                }
                Label {
                    anchors.baseline: tempoNumber.bottom
                    anchors.baselineOffset: -8
                    text: "BPM"
                    color: Theme.labelGrey
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                }
            }

            // Where the lamps go: the space right of the tempo.
            Item {
                id: lampRow
                anchors.left: tempo.right
                anchors.leftMargin: 12
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
            }
        }

        // ---- Bottom line: the plan's progress
        Rectangle {
            id: progress
            objectName: "miniProgress"
            anchors.bottom: parent.bottom
            width: parent.width
            height: 3
            radius: 1.5
            visible: mini.planActive
            color: Theme.containerHighest
            Rectangle {
                width: parent.width * mini.trainer.progress
                height: parent.height
                radius: parent.radius
                color: Theme.accent
            }
        }
    }

    // The whole window is a drag handle. The buttons above take a press first; these
    // handlers still see it, and a drag past the system's threshold takes the pointer from
    // the button and moves the window, so a tap stays a tap. Every press counts as activity.
    DragHandler {
        objectName: "miniDrag"
        target: null
        onActiveChanged: if (active) mini.modes.startDrag()
    }
    PointHandler {
        onActiveChanged: if (active) mini.home.recordActivity()
    }

    // Every wheel turn counts as activity; over the main line it changes the tempo.
    MouseArea {
        anchors.fill: parent
        z: 10
        acceptedButtons: Qt.NoButton
        onWheel: event => {
            mini.home.recordActivity()
            const p = mapToItem(mainLine, event.x, event.y)
            if (mainLine.contains(p))
                mini.view.wheel(-event.angleDelta.y)
        }
    }
}
