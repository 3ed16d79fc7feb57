import QtQuick
import QtQuick.Templates as T

// Says in the log where a pop-up's surface lies once it has opened, in window coordinates,
// and when it has closed: the real-window checks compare that rectangle on the screen with
// the page beneath it, and wait for a pop-up to open or close.
// Silent unless the "pulvano.popups" category is switched on.
QtObject {
    id: report

    required property T.Popup watched

    readonly property LoggingCategory category: LoggingCategory {
        name: "pulvano.popups"
        defaultLogLevel: LoggingCategory.Warning
    }
    readonly property Connections watch: Connections {
        target: report.watched
        function onOpened() {
            const surface = report.watched.background
            const corner = surface.mapToItem(null, 0, 0)
            console.debug(report.category, "opened", report.watched.objectName,
                          Math.round(corner.x), Math.round(corner.y),
                          Math.round(surface.width), Math.round(surface.height))
        }
        function onClosed() {
            console.debug(report.category, "closed", report.watched.objectName)
        }
    }
}
