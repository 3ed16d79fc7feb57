import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pulvano
import Pulvano.Widgets

// The summary of the practice time, as of opening: ticks do not refresh an open panel.
// "Details" opens the statistics page.
Popup {
    id: panel

    required property PracticeSession session
    property Item returnFocusTo
    property var values: ({})
    // "Details" was pressed: the page opens once the panel has closed, and takes the keys.
    property bool detailsRequested: false

    objectName: "statsPanel"
    width: Math.min(280, parent ? parent.width - 40 : 280)
    padding: 16
    modal: true
    focus: true
    // Esc goes through the keyboard scope; a press outside closes.
    closePolicy: Popup.CloseOnPressOutside
    Overlay.modal: ModalDim {}
    background: PanelBackground { radius: 14 }
    PopupReport { watched: panel }

    onAboutToShow: {
        detailsRequested = false
        values = session.panelValues()
    }
    onClosed: {
        if (detailsRequested)
            session.openStatistics()
        else if (returnFocusTo)
            returnFocusTo.forceActiveFocus()
    }

    contentItem: ModalKeyboardScope {
        implicitWidth: column.implicitWidth
        implicitHeight: column.implicitHeight
        onEscape: () => panel.close()

        ColumnLayout {
            id: column
            width: parent.width
            spacing: 8

            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                StatsIcon { name: "timer"; size: 20 }
                Label {
                    objectName: "statsPanelTitle"
                    // Whatever "Details" leaves.
                    Layout.fillWidth: true
                    Layout.preferredWidth: 0
                    text: qsTrId("statsTitle")
                    font.pixelSize: 16
                    font.bold: true
                    // A long title in some languages: smaller rather than cut.
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 11
                }
                AppButton {
                    objectName: "statsDetails"
                    Layout.minimumWidth: implicitWidth
                    horizontalPadding: 8
                    spacing: 6
                    iconName: "chart"
                    iconSize: 14
                    text: qsTrId("statsDetail")
                    font.pixelSize: 12
                    onClicked: {
                        if (!panel.session.clockReady && !panel.session.testMode)
                            return
                        panel.detailsRequested = true
                        panel.close()
                    }
                }
            }

            Repeater {
                model: panel.values.session === undefined ? [] : [
                    { key: "statsSession", value: panel.values.session },
                    { key: "statsToday", value: panel.values.today },
                    { key: "statsWeek", value: panel.values.week },
                    { key: "statsMonth", value: panel.values.month },
                    { key: "statsDailyAvg", value: panel.values.dailyAvg },
                    { key: "statsStreakLabel",
                      value: qsTrId("statsStreakDays", panel.values.streakDays) }
                ]
                RowLayout {
                    required property var modelData
                    required property int index
                    Layout.fillWidth: true
                    Label {
                        Layout.fillWidth: true
                        text: qsTrId(modelData.key)
                        font.pixelSize: 13
                        color: index === 0 ? Theme.textOnSurface : Theme.outline
                    }
                    Label {
                        text: modelData.value
                        font.pixelSize: 13
                        font.weight: index === 0 ? Font.Bold : Font.Medium
                        color: index === 0 ? Theme.accent : Theme.textOnSurface
                    }
                }
            }

            Label {
                Layout.fillWidth: true
                text: qsTrId("statsHint")
                wrapMode: Text.Wrap
                font.pixelSize: 11
                color: Theme.outline
            }
        }
    }
}
