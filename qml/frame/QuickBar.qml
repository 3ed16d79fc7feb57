import QtQuick
import QtQuick.Controls
import Pulvano
import Pulvano.Widgets

// Volume, Meter and Presets, 22 px apart. Volume and Presets open menus that are settings
// transactions (Esc undoes, any other close keeps and writes at once); Meter opens the
// meter picker. Meter and Presets are locked while a training plan is active.
Row {
    id: bar

    required property HomePageState home
    property Item returnFocusTo: null
    readonly property EditTransactions edits: home.edits
    readonly property MeterPickerState meter: home.meter
    readonly property bool locked: home.settingsLocked
    readonly property bool onTrainerTab: home.tabs.tabIndex === home.trainerTab
    // The menus' widths, never more than the window's less 40 px.
    readonly property real roomForPanels: (Overlay.overlay ? Overlay.overlay.width : Theme.windowWidth) - 40
    readonly property real volumePanelWidth: Math.min(320, roomForPanels)
    readonly property real panelWidth: Math.min(300, roomForPanels)
    readonly property color swingColour: meter.swingEnabled ? Theme.accent : Theme.labelGrey
    // Each editor is made the first time its button opens it, then kept: until then its views
    // cost neither start-up time nor memory.
    property Popup volumeMenu: null
    property Popup meterPicker: null
    property Popup presetMenu: null

    spacing: 22

    function toggle(popup) {
        popup.opened ? popup.close() : popup.open()
    }

    QuickButton {
        id: volumeButton
        objectName: "volumeButton"
        label: qsTrId("volumeTitle")
        onClicked: {
            if (!bar.volumeMenu)
                bar.volumeMenu = volumeMenuComponent.createObject(volumeButton)
            bar.toggle(bar.volumeMenu)
        }
        LineIcon {
            objectName: "volumeIcon"
            anchors.centerIn: parent
            name: bar.home.masterVolume <= bar.home.volume.mutedVolume ? "speakerMuted" : "speaker"
            size: 24
            color: Theme.labelGrey
        }
        Component {
            id: volumeMenuComponent
            EditorPopup {
                objectName: "volumeMenu"
                edits: bar.edits
                editKey: "volume"
                anchorItem: volumeButton
                returnFocusTo: bar.returnFocusTo
                VolumePanel { volume: bar.home.volume; panelWidth: bar.volumePanelWidth }
            }
        }
    }

    QuickButton {
        objectName: "meterButton"
        label: qsTrId("meterButtonLabel")
        locked: bar.locked
        onClicked: {
            if (locked)
                return
            // By its file: not even the picker's types are read until it first opens.
            if (!bar.meterPicker)
                bar.meterPicker = Qt.createComponent(Qt.resolvedUrl("../metronome/MeterPicker.qml"))
                    .createObject(bar, { edits: bar.edits, meter: bar.meter,
                                        returnFocusTo: bar.returnFocusTo })
            bar.meterPicker.open()
        }
        Column {
            anchors.centerIn: parent
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: bar.home.timeSignatureLabel
                font.pixelSize: 15
                font.bold: true
                color: bar.swingColour
            }
            Label {
                readonly property var entry: bar.meter.subdivisionEntries[bar.meter.subdivisionIndex]
                anchors.horizontalCenter: parent.horizontalCenter
                visible: bar.meter.subdivisionIndex > 0
                text: entry ? entry.glyph : ""
                font.pixelSize: 12
                opacity: 0.72
                color: bar.swingColour
            }
        }
    }

    QuickButton {
        id: presetsButton
        objectName: "presetsButton"
        label: qsTrId("presetsTitle")
        locked: bar.locked
        onClicked: {
            if (locked)
                return
            if (!bar.presetMenu)
                bar.presetMenu = presetMenuComponent.createObject(presetsButton)
            bar.toggle(bar.presetMenu)
        }
        LineIcon {
            anchors.centerIn: parent
            name: "list"
            size: 24
            color: Theme.labelGrey
        }
        Component {
            id: presetMenuComponent
            EditorPopup {
                objectName: "presetMenu"
                edits: bar.edits
                editKey: bar.onTrainerTab ? "trainerPresets" : "metroPresets"
                anchorItem: presetsButton
                returnFocusTo: bar.returnFocusTo
                PresetPanel {
                    presets: bar.home.presets
                    trainer: bar.onTrainerTab
                    panelWidth: bar.panelWidth
                }
            }
        }
    }
}
