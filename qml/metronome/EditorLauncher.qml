import QtQuick
import QtQuick.Controls
import Pulvano
import Pulvano.Widgets

// A stand-in for the quick bar until it exists: opens the volume panel, the meter picker,
// the presets and the click sounds.
Row {
    id: launcher

    required property HomePageState home
    readonly property Editors editors: home.editors
    readonly property real panelWidth: Math.min(320, (Overlay.overlay ? Overlay.overlay.width : 640) - 40)

    spacing: 10

    component LaunchButton: Button {
        flat: true
        width: 120
        focusPolicy: Qt.NoFocus
        font.pixelSize: 12
    }

    LaunchButton {
        id: volumeButton
        objectName: "openVolume"
        text: qsTrId("volumeTitle")
        onClicked: volumeMenu.opened ? volumeMenu.close() : volumeMenu.open()
        EditorPopup {
            id: volumeMenu
            objectName: "volumeMenu"
            editors: launcher.editors
            editKey: "volume"
            returnFocusTo: launcher
            VolumePanel { editors: launcher.editors; panelWidth: launcher.panelWidth }
        }
    }
    LaunchButton {
        objectName: "openMeter"
        // "&" would mark a mnemonic.
        text: qsTrId("meterButtonLabel").replace("&", "&&")
        enabled: !launcher.home.trainer.planActive
        onClicked: meterPicker.open()
        MeterPicker {
            id: meterPicker
            editors: launcher.editors
            returnFocusTo: launcher
        }
    }
    LaunchButton {
        objectName: "openPresets"
        text: qsTrId("presetsTitle")
        onClicked: presetMenu.opened ? presetMenu.close() : presetMenu.open()
        EditorPopup {
            id: presetMenu
            objectName: "presetMenu"
            editors: launcher.editors
            editKey: launcher.home.tabs.tabIndex === 1 ? "trainerPresets" : "metroPresets"
            returnFocusTo: launcher
            PresetPanel {
                editors: launcher.editors
                trainer: launcher.home.tabs.tabIndex === 1
                panelWidth: Math.min(300, launcher.panelWidth)
            }
        }
    }
    LaunchButton {
        objectName: "openSounds"
        text: qsTrId("soundSectionTitle")
        onClicked: soundMenu.opened ? soundMenu.close() : soundMenu.open()
        EditorPopup {
            id: soundMenu
            objectName: "soundMenu"
            editors: launcher.editors
            editKey: "sounds"
            returnFocusTo: launcher
            TimbreSelectors { editors: launcher.editors; width: launcher.panelWidth }
        }
    }
}
