import QtQuick
import QtQuick.Controls

// Centres its children in a column at most 560 px wide with 24 px padding, scrolling
// vertically when the window is too short.
Flickable {
    id: wrapper

    default property alias content: column.data
    readonly property real availableWidth: Math.min(560, width - 48)

    contentWidth: width
    contentHeight: column.implicitHeight + 48
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.VerticalFlick
    ScrollBar.vertical: ScrollBar { policy: wrapper.contentHeight > wrapper.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }

    Column {
        id: column
        width: wrapper.availableWidth
        x: (wrapper.width - width) / 2
        y: Math.max(24, (wrapper.height - implicitHeight) / 2)
    }
}
