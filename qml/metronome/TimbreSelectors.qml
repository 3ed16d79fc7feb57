import QtQuick
import QtQuick.Controls
import Pulvano
import Pulvano.Widgets

// The three click sounds; choosing one plays it at once.
Column {
    id: selectors

    required property Editors editors
    spacing: 8

    Repeater {
        model: [
            { key: "accentBeat", voice: Editors.AccentVoice },
            { key: "normalBeat", voice: Editors.NormalVoice },
            { key: "subdivisionVoice", voice: Editors.SubVoice }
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
                model: selectors.editors.timbreKeys
                displayText: currentIndex >= 0 ? qsTrId(selectors.editors.timbreKeys[currentIndex]) : ""
                entryText: index => qsTrId(selectors.editors.timbreKeys[index])
                currentIndex: row.modelData.voice === Editors.AccentVoice ? selectors.editors.soundAccent
                            : row.modelData.voice === Editors.NormalVoice ? selectors.editors.soundNormal
                            : selectors.editors.soundSub
                onActivated: index => selectors.editors.setTimbre(row.modelData.voice, index)
            }
        }
    }
}
