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
            required property var modelData
            width: selectors.width
            spacing: 2
            Label { text: qsTrId(modelData.key); font.pixelSize: 12; color: Theme.outline }
            ComboBox {
                objectName: "timbreSelector"
                width: parent.width
                focusPolicy: Qt.NoFocus
                model: selectors.editors.timbreKeys.map(key => qsTrId(key))
                currentIndex: modelData.voice === Editors.AccentVoice ? selectors.editors.soundAccent
                            : modelData.voice === Editors.NormalVoice ? selectors.editors.soundNormal
                            : selectors.editors.soundSub
                onActivated: index => selectors.editors.setTimbre(modelData.voice, index)
            }
        }
    }
}
