import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Pulvano
import Pulvano.Widgets

// A drop-down list: the chosen entry in a rounded box, and a list that opens over what lies
// below it on a surface of its own. Everything is drawn with plain rectangles: the style's
// list surface is a shader effect, and without it (the software renderer) the list would
// be printed straight over the page. It never takes the keyboard focus.
T.ComboBox {
    id: box

    // The text of entry `index` in the list; the model's text unless a view translates it.
    property var entryText: index => box.textAt(index)

    implicitWidth: 200
    implicitHeight: 44
    leftPadding: 14
    rightPadding: 14 + indicator.width + spacing
    spacing: 8
    focusPolicy: Qt.NoFocus
    font.pixelSize: 15

    contentItem: Text {
        objectName: "dropDownText"
        text: box.displayText
        font: box.font
        color: Theme.textOnSurface
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    indicator: LineIcon {
        x: box.width - width - 12
        y: (box.height - height) / 2
        name: "chevron"
        size: 18
        rotation: box.popup.visible ? -90 : 90
        color: Theme.labelGrey
    }
    background: Rectangle {
        radius: 10
        color: box.down ? Theme.containerHighest : Theme.containerHigh
        border.width: 1
        border.color: box.popup.visible ? Theme.accent : Theme.outlineVariant
    }

    delegate: T.ItemDelegate {
        id: entry
        required property int index
        width: ListView.view ? ListView.view.width : 0
        implicitHeight: 40
        leftPadding: 12
        rightPadding: 12
        focusPolicy: Qt.NoFocus
        hoverEnabled: true
        highlighted: box.highlightedIndex === index
        text: box.entryText(index)
        font: box.font
        contentItem: Text {
            text: entry.text
            font: entry.font
            color: entry.index === box.currentIndex ? Theme.accent : Theme.textOnSurface
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        background: Rectangle {
            radius: 6
            color: entry.down ? Theme.containerHighest
                              : entry.highlighted ? Theme.containerHighest : "transparent"
        }
    }

    popup: T.Popup {
        objectName: "dropDownList"
        y: box.height + 4
        width: box.width
        implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding
        height: Math.min(implicitHeight, box.Window.height - topMargin - bottomMargin)
        topMargin: 8
        bottomMargin: 8
        padding: 4

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: box.popup.visible ? box.delegateModel : null
            currentIndex: box.highlightedIndex
            boundsBehavior: Flickable.StopAtBounds
            ScrollIndicator.vertical: ScrollIndicator {}
        }
        background: PanelBackground { radius: 10 }

        PopupReport { watched: box.popup }
    }
}
