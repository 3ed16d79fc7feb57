import QtQuick
import QtQuick.Controls
import Pulvano
import Pulvano.Widgets

// The trainer while a plan runs: where the run is, the dial with the plan's progress, and
// pause/resume and stop. It only shows the run and calls its operations.
Column {
    id: view

    required property HomePageState home
    readonly property TrainerRun trainer: home.trainer
    readonly property MetronomeTransport transport: home.transport
    readonly property bool banner: trainer.banner
    readonly property real dialSize: Math.max(240, Math.min(316, width - 16))
    readonly property bool controlsEnabled: !home.transportLocked

    spacing: 6

    Label {
        objectName: "trainerStatus"
        width: view.width
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: view.trainer.statusText
        color: view.banner ? Theme.warning : Theme.captionGrey
        font.weight: view.banner ? Font.DemiBold : Font.Normal
    }

    // Empty during a count-in and in sustain, but it keeps its line.
    Label {
        objectName: "measureCounter"
        width: view.width
        height: implicitHeight
        horizontalAlignment: Text.AlignHCenter
        text: view.trainer.measureText
        color: view.trainer.lastMeasure ? Theme.warning : Theme.captionGrey
        font.weight: Font.DemiBold
    }

    Item {
        width: view.width
        height: view.dialSize

        HomeDial {
            objectName: "trainerDial"
            anchors.centerIn: parent
            size: view.dialSize
            home: view.home
            warning: view.banner || view.trainer.lastMeasure
            enabled: true
            interactive: false
            progress: view.trainer.progress

            TrainerDialCenter {
                bpm: view.home.bpm
                dialSize: view.dialSize
                banner: view.banner
                blinkOn: view.transport.countInBlinkOn
                firstBpm: view.trainer.firstBpm
                lastBpm: view.trainer.lastBpm
                stepIncrement: view.home.practiceSetup.stepIncrement
            }
        }
    }

    Item { width: 1; height: 6 }

    // Pause/resume in the middle, the small stop button to its right near the top.
    Item {
        width: view.width
        height: pause.height

        LedActionButton {
            id: pause
            objectName: "pauseButton"
            anchors.horizontalCenter: parent.horizontalCenter
            iconName: view.home.paused ? "play" : "pause"
            caption: qsTrId(view.home.paused ? "resumePlayback" : "pausePlayback")
            enabled: view.controlsEnabled
            onTriggered: view.trainer.togglePause()
        }
        StopSatelliteButton {
            objectName: "stopButton"
            x: pause.x + pause.width + 28
            y: 11
            enabled: view.controlsEnabled
            onClicked: view.trainer.stopPractice()
        }
    }
}
