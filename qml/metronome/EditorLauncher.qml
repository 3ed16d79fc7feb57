import QtQuick
import QtQuick.Controls
import Pulvano
import Pulvano.Widgets

// A stand-in for the quick bar until it exists: opens the volume panel, the meter picker,
// the presets and the click sounds.
//
// Each editor is made the first time it opens and then kept: until then its views (wheels,
// sliders, lists) cost neither start-up time nor memory.
Row {
    id: launcher

    required property HomePageState home
    readonly property Editors editors: home.editors
    readonly property real panelWidth: Math.min(320, (Overlay.overlay ? Overlay.overlay.width : 640) - 40)

    property Popup volumeMenu: null
    property Popup meterPicker: null
    property Popup presetMenu: null
    property Popup soundMenu: null

    spacing: 10

    function made(popup, component) {
        return popup ? popup : component.createObject(launcher)
    }
    // By file name: not even the types of these editors are read until one opens.
    function madeFromFile(popup, file) {
        return popup ? popup
                     : Qt.createComponent(Qt.resolvedUrl(file)).createObject(launcher, {
                           editors: launcher.editors, returnFocusTo: launcher })
    }
    function toggle(popup) {
        popup.opened ? popup.close() : popup.open()
    }

    component LaunchButton: Button {
        flat: true
        width: 120
        focusPolicy: Qt.NoFocus
        font.pixelSize: 12
    }

    LaunchButton {
        objectName: "openVolume"
        text: qsTrId("volumeTitle")
        onClicked: {
            launcher.volumeMenu = launcher.made(launcher.volumeMenu, volumeMenuComponent)
            launcher.toggle(launcher.volumeMenu)
        }
    }
    LaunchButton {
        objectName: "openMeter"
        // "&" would mark a mnemonic.
        text: qsTrId("meterButtonLabel").replace("&", "&&")
        enabled: !launcher.home.trainer.planActive
        onClicked: {
            launcher.meterPicker = launcher.madeFromFile(launcher.meterPicker, "MeterPicker.qml")
            launcher.meterPicker.open()
        }
    }
    LaunchButton {
        objectName: "openPresets"
        text: qsTrId("presetsTitle")
        onClicked: {
            launcher.presetMenu = launcher.made(launcher.presetMenu, presetMenuComponent)
            launcher.toggle(launcher.presetMenu)
        }
    }
    LaunchButton {
        objectName: "openSounds"
        text: qsTrId("soundSectionTitle")
        onClicked: {
            launcher.soundMenu = launcher.made(launcher.soundMenu, soundMenuComponent)
            launcher.toggle(launcher.soundMenu)
        }
    }

    Component {
        id: volumeMenuComponent
        EditorPopup {
            objectName: "volumeMenu"
            editors: launcher.editors
            editKey: "volume"
            returnFocusTo: launcher
            VolumePanel { editors: launcher.editors; panelWidth: launcher.panelWidth }
        }
    }
    Component {
        id: presetMenuComponent
        EditorPopup {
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
    Component {
        id: soundMenuComponent
        EditorPopup {
            objectName: "soundMenu"
            editors: launcher.editors
            editKey: "sounds"
            returnFocusTo: launcher
            TimbreSelectors { editors: launcher.editors; width: launcher.panelWidth }
        }
    }
}
