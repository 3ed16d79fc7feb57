import QtQuick
import QtQuick.Controls
import Pulvano
import Pulvano.Widgets

// Five preset slots of one tab: load by the label, save or overwrite, delete. Locked while
// a trainer plan is active.
Column {
    id: panel

    required property Editors editors
    property bool trainer: false
    property real panelWidth: 300

    readonly property var rows: trainer ? editors.trainerPresets : editors.metroPresets
    readonly property bool locked: editors.presetsLocked

    width: panelWidth
    spacing: 4

    Label { text: qsTrId("presetsTitle"); font.bold: true; font.pixelSize: 16 }

    Repeater {
        model: panel.rows
        Row {
            id: slotRow
            required property int index
            required property var modelData
            objectName: "presetRow"
            width: panel.width
            spacing: 4

            Label {
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                text: slotRow.index + 1
                font.pixelSize: 11
                opacity: 0.6
            }
            Button {
                objectName: "presetLoad"
                width: panel.width - 16 - 2 * 40 - 3 * slotRow.spacing
                flat: true
                focusPolicy: Qt.NoFocus
                enabled: slotRow.modelData.filled && !panel.locked
                onClicked: panel.editors.loadPreset(panel.trainer, slotRow.index)
                contentItem: Label {
                    text: slotRow.modelData.label
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    verticalAlignment: Text.AlignVCenter
                    font.weight: slotRow.modelData.filled ? 600 : 400
                    color: slotRow.modelData.filled ? Theme.textOnSurface : Theme.hintGrey
                }
            }
            ToolButton {
                objectName: "presetSave"
                width: 40
                focusPolicy: Qt.NoFocus
                enabled: !panel.locked
                text: slotRow.modelData.filled ? "■" : "□"
                ToolTip.visible: hovered
                ToolTip.text: slotRow.modelData.filled ? qsTrId("presetOverwrite") : qsTrId("presetSaveHere")
                onClicked: panel.editors.savePreset(panel.trainer, slotRow.index)
            }
            ToolButton {
                objectName: "presetDelete"
                width: 40
                focusPolicy: Qt.NoFocus
                enabled: slotRow.modelData.filled && !panel.locked
                text: "✕"
                ToolTip.visible: hovered
                ToolTip.text: qsTrId("presetDeleteTooltip")
                onClicked: panel.editors.deletePreset(panel.trainer, slotRow.index)
            }
        }
    }
    Label {
        visible: panel.locked
        width: panel.width
        wrapMode: Text.Wrap
        text: qsTrId("optionsLockedInPractice")
        color: Theme.warning
    }
}
