import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Pulvano
import Pulvano.Widgets

// The one window. The window manager sizes, centres and shows it; the content follows
// the home state.
ApplicationWindow {
    id: window

    required property HomePageState home
    required property QuestionHost questions
    required property QtObject localeController

    title: "Pulvano"
    width: Theme.windowWidth
    height: Theme.windowHeight
    visible: false
    color: Theme.surface

    Material.theme: Material.Dark
    Material.accent: Theme.accent
    Material.primary: Theme.accent
    Material.background: Theme.surface
    Material.foreground: Theme.textOnSurface

    // Every press and wheel turn on the home screen counts as practice activity; those in
    // pop-ups and dialogs do not (they sit outside it).
    ActivityArea {
        id: body
        anchors.fill: parent
        focus: true
        onActivity: window.home.recordActivity()
        // The screens are kept out of the accessibility tree.
        Accessible.ignored: true

        // The home screen's keys act wherever the focus is inside the body, and repeat
        // while held.
        Keys.onPressed: event => event.accepted = window.home.handleKey(event.key, event.modifiers)

        TopRow {
            id: topRow
            width: parent.width
            home: window.home
        }

        TabPages {
            anchors.top: topRow.bottom
            anchors.bottom: bottomBar.top
            width: parent.width
            home: window.home
            returnFocusTo: body
        }

        BottomBar {
            id: bottomBar
            anchors.bottom: parent.bottom
            width: parent.width
            home: window.home
            returnFocusTo: body
            onTimeChipClicked: statsPanel.open()
        }
    }

    // The tuner page over the whole window while it is open; the keys stay on it, and the
    // home screen has them back once it has gone.
    Loader {
        anchors.fill: parent
        active: window.home.tabs.tunerPage !== null
        sourceComponent: TunerPage { tuner: window.home.tabs.tunerPage }
        onLoaded: item.forceActiveFocus()
        onActiveChanged: if (!active) body.forceActiveFocus()
    }

    // The hourly celebration's confetti above the home screen; presses pass through it.
    ConfettiBurst {
        objectName: "confetti"
        anchors.fill: parent
        shot: window.home.session.confettiShot
        onFired: flight.restart()
        NumberAnimation on progress {
            id: flight
            running: false
            from: 0
            to: 1
            duration: 3200
        }
    }

    StatsPanel {
        id: statsPanel
        x: 8
        y: parent.height - bottomBar.height - height - 4
        session: window.home.session
        returnFocusTo: body
    }

    // The statistics page over the whole window while it is open.
    Loader {
        anchors.fill: parent
        active: window.home.session.statsPage !== null
        sourceComponent: StatsPage {
            stats: window.home.session.statsPage
            onCloseRequested: window.home.session.closeStatistics()
        }
        onLoaded: item.forceActiveFocus()
        onActiveChanged: if (!active) body.forceActiveFocus()
    }

    QuestionDialogs {
        anchors.fill: parent
        host: window.questions
        returnFocusTo: body
    }
}
