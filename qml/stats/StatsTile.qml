import QtQuick
import QtQuick.Controls
import Pulvano.Widgets

// One figure of the statistics page: a small grey label over a large bold value.
Rectangle {
    id: tile

    property string label
    property string value

    implicitHeight: 70
    radius: 12
    color: Theme.containerHigh
    border.color: Theme.outlineVariant

    Column {
        anchors.centerIn: parent
        width: parent.width - 16
        spacing: 4

        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: tile.label
            color: Theme.labelGrey
            font.pixelSize: 12
        }
        Label {
            objectName: "statsTileValue"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
            text: tile.value
            color: Theme.textOnSurface
            font.pixelSize: 22
            font.bold: true
        }
    }
}
