import QtQuick
import QtQuick.Controls
import Pulvano
import Pulvano.Widgets

// A section or panel heading: a line icon in the accent colour, then the title.
Row {
    id: heading

    property alias icon: headingIcon.name
    property alias iconSize: headingIcon.size
    property alias text: headingLabel.text
    property alias pixelSize: headingLabel.font.pixelSize

    spacing: 10

    LineIcon {
        id: headingIcon
        anchors.verticalCenter: parent.verticalCenter
        size: 20
    }
    Label {
        id: headingLabel
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: 15
        font.weight: Font.DemiBold
        color: Theme.textOnSurface
    }
}
