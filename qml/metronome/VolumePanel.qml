import QtQuick
import QtQuick.Controls
import Pulvano
import Pulvano.Widgets

// The volume panel: the master volume (the engine's global volume, heard at once) and the
// three voice volumes (heard after the measure is rendered again).
Column {
    id: panel

    required property Editors editors
    property real panelWidth: 320

    width: panelWidth
    spacing: 8

    IconHeading {
        objectName: "volumeHeading"
        icon: "speaker"
        text: qsTrId("volumeTitle")
        pixelSize: 16
    }
    VolumeRow {
        objectName: "masterRow"
        width: panel.width
        label: qsTrId("masterVolume")
        emphasize: true
        value: panel.editors.masterVolume
        readout: panel.editors.volumeReadout(value)
        muted: value <= 0.001
        onMoved: v => panel.editors.setMasterVolume(v)
        onReleased: panel.editors.volumeReleased()
    }
    Divider { width: panel.width }
    Label {
        width: panel.width
        text: qsTrId("volumeTierHint")
        font.pixelSize: 11
        color: Theme.outline
        wrapMode: Text.Wrap
    }
    Repeater {
        model: [
            { key: "accentBeat", voice: Editors.AccentVoice },
            { key: "normalBeat", voice: Editors.NormalVoice },
            { key: "subdivisionVoice", voice: Editors.SubVoice }
        ]
        VolumeRow {
            required property var modelData
            readonly property real current: modelData.voice === Editors.AccentVoice ? panel.editors.volAccent
                                          : modelData.voice === Editors.NormalVoice ? panel.editors.volNormal
                                          : panel.editors.volSub
            width: panel.width
            label: qsTrId(modelData.key)
            accent: modelData.voice === Editors.AccentVoice
            divisions: 10
            value: current
            readout: panel.editors.volumeReadout(current)
            muted: current <= 0.001
            onMoved: v => panel.editors.setVoiceVolume(modelData.voice, v)
            onReleased: panel.editors.volumeReleased()
        }
    }
}
