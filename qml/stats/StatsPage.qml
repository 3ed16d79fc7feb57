import QtQuick
import QtQuick.Controls
import Pulvano
import Pulvano.Widgets

// The statistics page: the practice log by year, month or week, with its three figures and
// the chart. It fills its parent and covers the home screen: pointer input and keys stop
// here. Esc and the close button ask the opener to close it through closeRequested().
PageShell {
    id: page

    required property StatsPageState stats
    signal closeRequested()

    ModalKeyboardScope {
        id: scope
        anchors.fill: parent
        onEscape: () => page.closeRequested()

        Item {
            id: column
            width: Math.min(parent.width, Theme.windowWidth)
            height: parent.height
            anchors.horizontalCenter: parent.horizontalCenter

            // 1. Title bar.
            Item {
                id: titleBar
                width: parent.width
                height: 52

                Row {
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10
                    StatsIcon { anchors.verticalCenter: parent.verticalCenter; name: "timer"; size: 20 }
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("statsTitle") + " · " + qsTrId("statsDetail")
                        color: Theme.textOnSurface
                        font.pixelSize: 18
                        font.weight: Font.DemiBold
                    }
                }
                IconButton {
                    objectName: "statsClose"
                    anchors.right: parent.right
                    anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    onClicked: page.closeRequested()
                    StatsIcon { anchors.centerIn: parent; name: "close"; color: Theme.textOnSurface }
                }
            }

            // 2. Period buttons: one is always selected.
            Row {
                id: periods
                anchors.top: titleBar.bottom
                anchors.topMargin: 4
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 6

                Repeater {
                    model: page.stats.periodKeys
                    AbstractButton {
                        id: periodButton
                        required property int index
                        required property string modelData
                        readonly property bool selected: page.stats.period === index
                        objectName: "statsPeriod" + index
                        focusPolicy: Qt.NoFocus
                        height: 34
                        leftPadding: 12
                        rightPadding: 14
                        onClicked: page.stats.selectPeriod(index)

                        background: Rectangle {
                            radius: height / 2
                            color: periodButton.selected ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.16)
                                                         : (periodButton.down ? Theme.buttonFillPressed : Theme.buttonFill)
                            border.width: 1
                            border.color: periodButton.selected ? Theme.accent : Theme.outlineVariant
                        }
                        contentItem: Row {
                            spacing: 6
                            StatsIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: "calendar"
                                size: 15
                                color: periodButton.selected ? Theme.accent : Theme.labelGrey
                            }
                            Label {
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTrId(periodButton.modelData)
                                color: periodButton.selected ? Theme.accent : Theme.textOnSurface
                                font.pixelSize: 13
                                font.weight: periodButton.selected ? Font.DemiBold : Font.Normal
                            }
                        }
                    }
                }
            }

            // 3. The period shown, between its arrows.
            Row {
                id: navigation
                anchors.top: periods.bottom
                anchors.topMargin: 12
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8

                IconButton {
                    objectName: "statsBack"
                    anchors.verticalCenter: parent.verticalCenter
                    enabled: page.stats.canGoBack
                    onClicked: page.stats.goBack()
                    StatsIcon { anchors.centerIn: parent; name: "back"; size: 22 }
                }
                Label {
                    objectName: "statsCaption"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 210
                    horizontalAlignment: Text.AlignHCenter
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 12
                    text: page.stats.caption
                    color: Theme.accent
                    font.pixelSize: 22
                    font.bold: true
                }
                IconButton {
                    objectName: "statsForward"
                    anchors.verticalCenter: parent.verticalCenter
                    enabled: page.stats.canGoForward
                    onClicked: page.stats.goForward()
                    StatsIcon { anchors.centerIn: parent; name: "forward"; size: 22 }
                }
            }

            // 4. Three equal tiles.
            Row {
                id: tiles
                anchors.top: navigation.bottom
                anchors.topMargin: 12
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                spacing: 10
                readonly property real tileWidth: (width - 2 * spacing) / 3

                StatsTile {
                    objectName: "statsTotalTile"
                    width: tiles.tileWidth
                    label: qsTrId(page.stats.totalLabelKey)
                    value: page.stats.totalText
                }
                StatsTile {
                    objectName: "statsActiveDaysTile"
                    width: tiles.tileWidth
                    label: qsTrId("statsActiveDays")
                    value: page.stats.activeDays
                }
                StatsTile {
                    objectName: "statsAverageTile"
                    width: tiles.tileWidth
                    label: qsTrId("statsDailyAvg")
                    value: page.stats.dailyAverageText
                }
            }

            // 5. The chart fills the rest.
            Rectangle {
                anchors.top: tiles.bottom
                anchors.topMargin: 12
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 16
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                radius: 14
                color: Theme.containerLow
                border.color: Theme.outlineVariant

                PracticeChart {
                    objectName: "statsChart"
                    anchors.fill: parent
                    anchors.margins: 10
                    values: page.stats.chartValues
                    marks: page.stats.axisMarks
                    showDots: page.stats.showDots
                    highlightIndex: page.stats.highlightIndex
                }
            }
        }
    }
}
