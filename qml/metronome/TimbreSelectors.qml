import QtQuick
import QtQuick.Controls
import Pulvano
import Pulvano.Widgets

// The three click sounds; choosing one plays it at once.
Column {
    id: selectors

    required property VolumePanelState volume
    spacing: 8

    Repeater {
        model: [
            { key: "accentBeat", voice: VolumePanelState.AccentVoice },
            { key: "normalBeat", voice: VolumePanelState.NormalVoice },
            { key: "subdivisionVoice", voice: VolumePanelState.SubVoice }
        ]
        Column {
            id: row
            required property var modelData
            width: selectors.width
            spacing: 2
            Label { text: qsTrId(row.modelData.key); font.pixelSize: 12; color: Theme.outline }
            DropDown {
                id: selector
                objectName: "timbreSelector"
                width: parent.width
                // The keys stay the model and only the shown texts are translated: a new
                // model on a language switch would put every selector back on its first entry.
                model: selectors.volume.timbreKeys
                displayText: currentIndex >= 0 ? qsTrId(selectors.volume.timbreKeys[currentIndex]) : ""
                entryText: index => qsTrId(selectors.volume.timbreKeys[index])
                currentIndex: row.modelData.voice === VolumePanelState.AccentVoice ? selectors.volume.soundAccent
                            : row.modelData.voice === VolumePanelState.NormalVoice ? selectors.volume.soundNormal
                            : selectors.volume.soundSub
                onActivated: index => selectors.volume.setTimbre(row.modelData.voice, index)
            }
        }
    }
}
