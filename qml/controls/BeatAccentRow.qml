import QtQuick
import QtQuick.Controls
import Pulvano.Widgets

// The accent dots: one per beat, wrapping onto a second line, each showing its beat number
// and its level (3 accent, 2 secondary, 1 normal, 0 muted with a cross).
Flow {
    id: row

    property var levels: []
    property color accentColor: Theme.accent
    property real diameter: 40

    signal tapped(int index)

    spacing: 8

    Repeater {
        model: row.levels
        Item {
            id: dot
            required property int index
            required property int modelData
            objectName: "accentDot"
            width: row.diameter
            height: row.diameter

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                visible: dot.modelData === 3
                color: row.accentColor
                opacity: 0.45
                scale: 1.25
            }
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                border.width: 1.6
                color: dot.modelData === 3 ? row.accentColor
                     : dot.modelData === 2 ? Qt.rgba(row.accentColor.r, row.accentColor.g, row.accentColor.b, 0.28)
                     : "transparent"
                border.color: dot.modelData === 3 ? row.accentColor
                            : dot.modelData === 2 ? Qt.rgba(row.accentColor.r, row.accentColor.g, row.accentColor.b, 0.5)
                            : dot.modelData === 1 ? "#57616D" : "#333A44"
            }
            Label {
                anchors.centerIn: parent
                text: dot.index + 1
                font.pixelSize: 15
                font.bold: true
                color: dot.modelData === 3 ? "#10151A" : dot.modelData === 2 ? "#D8F4F8"
                     : dot.modelData === 1 ? "#9AA4B0" : "#4A525C"
            }
            MuteCross {
                anchors.fill: parent
                visible: dot.modelData === 0
            }
            MouseArea {
                anchors.fill: parent
                onClicked: row.tapped(dot.index)
            }
        }
    }
}
