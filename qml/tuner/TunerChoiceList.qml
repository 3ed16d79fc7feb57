import QtQuick
import QtQuick.Controls
import Pulvano.Widgets

// A short list under a small label; a tap on an entry chooses it, the current one too.
// The chosen entry is kept in view when the selection changes elsewhere.
Column {
    id: list

    property string title
    property var entries: []
    property int currentIndex: -1
    property int visibleRows: 5
    readonly property real rowHeight: 30

    signal chosen(int index)

    spacing: 4

    function showCurrent() {
        if (currentIndex >= 0)
            view.positionViewAtIndex(currentIndex, ListView.Center)
    }
    onCurrentIndexChanged: showCurrent()
    onEntriesChanged: showCurrent()

    Label {
        text: list.title
        font.pixelSize: 12
        color: Theme.labelGrey
        width: list.width
        elide: Text.ElideRight
    }
    Rectangle {
        width: list.width
        height: list.visibleRows * list.rowHeight + 4
        radius: 10
        color: Theme.containerLow
        border.width: 1
        border.color: Theme.outlineVariant

        ListView {
            id: view
            objectName: "choices"
            anchors.fill: parent
            anchors.margins: 2
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: list.entries
            Component.onCompleted: list.showCurrent()

            ScrollIndicator.vertical: ScrollIndicator {}

            delegate: ItemDelegate {
                required property int index
                required property var modelData
                width: view.width
                height: list.rowHeight
                focusPolicy: Qt.NoFocus
                highlighted: index === list.currentIndex
                onClicked: list.chosen(index)

                background: Rectangle {
                    radius: 8
                    color: parent.highlighted ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.16)
                                              : parent.down ? Theme.buttonFillPressed : "transparent"
                }
                contentItem: Label {
                    text: parent.modelData
                    font.pixelSize: 13
                    font.weight: parent.highlighted ? Font.DemiBold : Font.Normal
                    color: parent.highlighted ? Theme.accent : Theme.textOnSurface
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
            }
        }
    }
}
