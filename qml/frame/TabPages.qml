import QtQuick
import QtQuick.Controls
import Pulvano

// The two tab pages side by side, swiped horizontally. The home state decides what a tab
// change means (stop, pause and ask, or simply switch); the view reports the user's drags
// and follows the page the state shows.
SwipeView {
    id: pages

    required property HomePageState home
    property Item returnFocusTo: null
    readonly property ListView list: contentItem
    // The page position, 0 for the first tab and 1 for the second.
    readonly property real position: width > 0 ? (list.contentX - list.originX) / width : 0

    objectName: "tabPages"
    focusPolicy: Qt.NoFocus
    clip: true
    interactive: !home.tabChangeBusy

    Connections {
        target: pages.home.tabs
        function onPageIndexChanged() {
            if (pages.currentIndex !== pages.home.tabs.pageIndex)
                pages.setCurrentIndex(pages.home.tabs.pageIndex)
        }
    }

    // Only the user's drags are tracked, from the drag's start until the view has settled
    // on a page; animations set off by the state are not.
    Connections {
        target: pages.list
        property bool tracking: false
        function onMovementStarted() {
            if (!pages.list.dragging)
                return
            tracking = true
            pages.home.tabs.swipeStarted()
        }
        function onContentXChanged() {
            if (tracking)
                pages.home.tabs.swipeMoved(pages.position)
        }
        function onMovementEnded() {
            if (!tracking)
                return
            tracking = false
            pages.home.tabs.swipeEnded(pages.position)
        }
    }

    MetronomeTab {
        home: pages.home
    }
    // The trainer's page is made the first time it comes into view, then kept: many
    // sessions never open the trainer, and its views would take some 5 MiB from the start.
    // Loaded by its file, so that not even its types are read before then.
    Loader {
        id: trainerPage
        readonly property bool wanted: pages.position > 0.001
                                       || pages.home.tabs.pageIndex === pages.home.trainerTab
        function make() {
            if (wanted && status === Loader.Null)
                setSource(Qt.resolvedUrl("../trainer/PracticeTab.qml"),
                          { home: pages.home, returnFocusTo: pages.returnFocusTo })
        }
        onWantedChanged: make()
        Component.onCompleted: make()
    }
}
