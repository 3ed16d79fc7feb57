import QtQuick
import QtQuick.Controls
import Pulvano
import Pulvano.Widgets

// The 48 px row above the pages: the two tab labels sharing the width, then the mini
// window, the always-on-top pin and the options.
Item {
    id: row

    required property HomePageState home
    signal optionsRequested()

    implicitHeight: 48

    Row {
        id: labels
        height: parent.height
        width: parent.width - buttons.width - 4

        Repeater {
            model: ["tabMetronome", "tabPractice"]

            Item {
                id: label
                required property int index
                required property string modelData
                readonly property bool selected: row.home.tabs.pageIndex === index

                objectName: "tabLabel" + index
                width: labels.width / 2
                height: labels.height

                Label {
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    anchors.rightMargin: 8
                    text: qsTrId(label.modelData)
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 9
                    font.pixelSize: 15
                    font.weight: label.selected ? Font.DemiBold : Font.Normal
                    color: label.selected ? Theme.accent : Theme.tabUnselected
                    Behavior on color { ColorAnimation { duration: Theme.themeAnimationMs } }
                }

                // The glowing bar under the selected label.
                Rectangle {
                    anchors.bottom: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width - 48
                    height: 2
                    radius: 1
                    color: Theme.accent
                    opacity: label.selected ? 1 : 0
                    Behavior on opacity { NumberAnimation { duration: Theme.themeAnimationMs } }
                    Rectangle {
                        anchors.centerIn: parent
                        width: parent.width + 6
                        height: 8
                        radius: 4
                        color: Theme.accent
                        opacity: 0.22
                    }
                }

                MouseArea {
                    anchors.fill: parent
                    enabled: !row.home.tabChangeBusy
                    onClicked: row.home.tabs.requestTabChange(label.index)
                }
            }
        }
    }

    Row {
        id: buttons
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter

        IconButton {
            objectName: "miniButton"
            iconName: "pip"
            tip: qsTrId("tooltipMiniWindow")
            onClicked: row.home.windowModes.enterMini()
        }
        IconButton {
            objectName: "pinButton"
            iconName: row.home.alwaysOnTop ? "pinFilled" : "pin"
            iconColor: row.home.alwaysOnTop ? Theme.accent : Theme.labelGrey
            tip: qsTrId("tooltipAlwaysOnTop")
            onClicked: row.home.windowModes.toggleAlwaysOnTop()
        }
        IconButton {
            objectName: "optionsButton"
            iconName: "menu"
            tip: qsTrId("tooltipOptions")
            onClicked: row.optionsRequested()
        }
    }
}
