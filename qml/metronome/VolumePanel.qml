import QtQuick
import QtQuick.Controls
import Pulvano
import Pulvano.Widgets

// The volume panel: the master volume (the engine's global volume, heard at once) and the
// three voice volumes (heard after the measure is rendered again).
Column {
    id: panel

    required property VolumePanelState volume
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
        value: panel.volume.masterVolume
        readout: panel.volume.volumeReadout(value)
        muted: value <= panel.volume.mutedVolume
        onMoved: v => panel.volume.setMasterVolume(v)
        onReleased: panel.volume.volumeReleased()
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
            { key: "accentBeat", voice: VolumePanelState.AccentVoice },
            { key: "normalBeat", voice: VolumePanelState.NormalVoice },
            { key: "subdivisionVoice", voice: VolumePanelState.SubVoice }
        ]
        VolumeRow {
            required property var modelData
            readonly property real current: modelData.voice === VolumePanelState.AccentVoice ? panel.volume.volAccent
                                          : modelData.voice === VolumePanelState.NormalVoice ? panel.volume.volNormal
                                          : panel.volume.volSub
            width: panel.width
            label: qsTrId(modelData.key)
            accent: modelData.voice === VolumePanelState.AccentVoice
            divisions: 10
            value: current
            readout: panel.volume.volumeReadout(current)
            muted: current <= panel.volume.mutedVolume
            onMoved: v => panel.volume.setVoiceVolume(modelData.voice, v)
            onReleased: panel.volume.volumeReleased()
        }
    }
}
