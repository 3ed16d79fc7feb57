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
        // Not drawn while a page covers the whole window: the renderer skips a subtree at no
        // opacity, where every frame of a page that redraws (the listening tuner's needle)
        // would otherwise draw the dial and the tabs beneath it too. Keys and focus are not
        // touched by this.
        opacity: tunerLoader.active || statsLoader.active || helpLoader.active ? 0 : 1

        // The home screen's keys act wherever the focus is inside the body, and repeat
        // while held.
        Keys.onPressed: event => event.accepted = window.home.handleKey(event.key, event.modifiers)

        TopRow {
            id: topRow
            width: parent.width
            home: window.home
            onOptionsRequested: window.openOptions()
        }

        // Without any sound output the metronome and the trainer keep time silently; this
        // line says so over both tabs, and what to check.
        Rectangle {
            id: soundNotice
            objectName: "soundNotice"
            anchors.top: topRow.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 24
            height: visible ? noticeText.implicitHeight + 12 : 0
            visible: window.home.soundOutputMissing
            radius: 8
            color: Theme.containerHigh
            border.color: Theme.warning
            border.width: 1

            Label {
                id: noticeText
                anchors.verticalCenter: parent.verticalCenter
                x: 12
                width: parent.width - 24
                text: qsTrId("noSoundOutputNotice")
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 12
                color: Theme.textOnSurface
            }
        }

        TabPages {
            anchors.top: soundNotice.bottom
            anchors.topMargin: soundNotice.visible ? 4 : 0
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
            onTimeChipClicked: {
                if (!window.statsPanel)
                    window.statsPanel = statsPanelComponent.createObject(window)
                window.statsPanel.open()
            }
        }
    }

    // The tuner page over the whole window while it is open; the keys stay on it, and the
    // home screen has them back once it has gone.
    Loader {
        id: tunerLoader
        anchors.fill: parent
        active: window.home.tuner.page !== null
        sourceComponent: TunerPage { tuner: window.home.tuner.page }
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

    // Made the first time the time chip opens it.
    property StatsPanel statsPanel: null
    Component {
        id: statsPanelComponent
        StatsPanel {
            x: 8
            // Just above the time chip.
            y: parent.height - 70 - height
            session: window.home.session
            returnFocusTo: body
        }
    }

    // The statistics page over the whole window while it is open.
    Loader {
        id: statsLoader
        anchors.fill: parent
        active: window.home.session.statsPage !== null
        sourceComponent: StatsPage {
            stats: window.home.session.statsPage
            onCloseRequested: window.home.session.closeStatistics()
        }
        onLoaded: item.forceActiveFocus()
        onActiveChanged: if (!active) body.forceActiveFocus()
    }

    // A dialog hands the keys back to whatever it covered: a page over the home screen, or
    // the home screen itself.
    QuestionDialogs {
        anchors.fill: parent
        host: window.questions
        returnFocusTo: helpLoader.item || tunerLoader.item || statsLoader.item || body
    }

    // The options drawer, made from its file the first time it opens, then kept: its
    // selectors and switches cost neither start-up time nor memory before then.
    property Drawer optionsDrawer: null
    function openOptions() {
        if (!optionsDrawer)
            optionsDrawer = Qt.createComponent(Qt.resolvedUrl("../options/OptionsDrawer.qml"))
                .createObject(window, { home: window.home, localeController: window.localeController,
                                        returnFocusTo: body })
        optionsDrawer.open()
    }

    // The user guide over the whole window while it is open; the keys stay on it, and the
    // home screen has them back once it has gone.
    Loader {
        id: helpLoader
        objectName: "helpPageLoader"
        anchors.fill: parent
        active: window.home.help.pageOpen
        sourceComponent: HelpPage { help: window.home.help }
        onLoaded: item.forceActiveFocus()
        onActiveChanged: if (!active) body.forceActiveFocus()
    }

    // Test mode's button: a half-hour pop and a full celebration, alternately. It belongs to
    // the home screen, so the pages over it cover it. Only made once test mode is on.
    Loader {
        x: 8
        y: 58
        active: window.home.session.testMode
        sourceComponent: Component {
            AppButton {
                objectName: "testCelebrationButton"
                visible: window.home.session.testMode && !window.home.help.pageOpen
                         && window.home.tuner.page === null && window.home.session.statsPage === null
                Accessible.ignored: true
                implicitHeight: 28
                verticalPadding: 6
                horizontalPadding: 10
                filled: true
                tint: "#D32F2F"
                labelColor: "white"
                radius: 4
                font.pixelSize: 11
                font.weight: Font.Bold
                text: "[ERROR]"
                onClicked: window.home.session.playNextTestCelebration()
            }
        }
    }

    // The mini window: while it is shown it takes the place of the whole normal body, with
    // the home screen's keys; the normal body has the focus back when it returns.
    Binding {
        target: body
        property: "visible"
        value: !window.home.windowModes.miniMode
    }
    Loader {
        objectName: "miniBodyLoader"
        anchors.fill: parent
        active: window.home.windowModes.miniMode
        sourceComponent: MiniBody { home: window.home }
        Keys.onPressed: event => event.accepted = window.home.handleKey(event.key, event.modifiers)
        onLoaded: item.forceActiveFocus()
        onActiveChanged: if (!active) body.forceActiveFocus()
    }
}
