import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Pulvano
import Pulvano.Widgets

// Five preset slots of one tab: load by the label, save or overwrite, delete. Locked while
// a trainer plan is active.
Column {
    id: panel

    required property PresetPanelState presets
    property bool trainer: false
    property real panelWidth: 300

    readonly property var rows: trainer ? presets.trainerPresets : presets.metroPresets
    readonly property bool locked: presets.presetsLocked

    width: panelWidth
    spacing: 4

    IconHeading {
        objectName: "presetsHeading"
        icon: "list"
        text: qsTrId("presetsTitle")
        pixelSize: 16
        bottomPadding: 4
    }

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
            // The label: a flat button filling the row; an empty slot or a lock disables it.
            T.AbstractButton {
                id: load
                objectName: "presetLoad"
                width: panel.width - 16 - 2 * 40 - 3 * slotRow.spacing
                height: 40
                leftPadding: 8
                rightPadding: 8
                focusPolicy: Qt.NoFocus
                enabled: slotRow.modelData.filled && !panel.locked
                onClicked: panel.presets.loadPreset(panel.trainer, slotRow.index)
                background: Rectangle {
                    radius: 8
                    color: load.down ? Theme.containerHighest : "transparent"
                }
                contentItem: Label {
                    text: slotRow.modelData.label
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    verticalAlignment: Text.AlignVCenter
                    font.weight: slotRow.modelData.filled ? 600 : 400
                    color: slotRow.modelData.filled ? Theme.textOnSurface : Theme.hintGrey
                    opacity: load.enabled || !slotRow.modelData.filled ? 1 : Theme.disabledOpacity
                }
            }
            IconButton {
                objectName: "presetSave"
                anchors.verticalCenter: parent.verticalCenter
                enabled: !panel.locked
                iconName: slotRow.modelData.filled ? "saveFilled" : "save"
                iconSize: 20
                tip: slotRow.modelData.filled ? qsTrId("presetOverwrite") : qsTrId("presetSaveHere")
                onClicked: panel.presets.savePreset(panel.trainer, slotRow.index)
            }
            IconButton {
                objectName: "presetDelete"
                anchors.verticalCenter: parent.verticalCenter
                enabled: slotRow.modelData.filled && !panel.locked
                iconName: "delete"
                iconSize: 20
                tip: qsTrId("presetDeleteTooltip")
                onClicked: panel.presets.deletePreset(panel.trainer, slotRow.index)
            }
        }
    }
    Label {
        visible: panel.locked
        width: panel.width
        wrapMode: Text.Wrap
        text: qsTrId("optionsLockedInPractice")
        color: Theme.error
    }
}
