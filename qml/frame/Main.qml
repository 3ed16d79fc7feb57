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

    Item {
        id: body
        anchors.fill: parent
        focus: true
        // The screens are kept out of the accessibility tree.
        Accessible.ignored: true

        // The home screen's keys act wherever the focus is inside the body, and repeat
        // while held.
        Keys.onPressed: event => event.accepted = window.home.handleKey(event.key, event.modifiers)

        // A plain tab switch until the real tab frame arrives: it asks the home state to
        // switch, and shows whichever tab the home state accepted.
        // The practice time, beside the tab row for now.
        TimeChip {
            id: timeChip
            objectName: "timeChip"
            height: tabBar.height
            session: window.home.session
            onClicked: {
                if (!window.statsPanel)
                    window.statsPanel = statsPanelComponent.createObject(window)
                window.statsPanel.open()
            }
        }

        TabBar {
            id: tabBar
            objectName: "tabBar"
            x: timeChip.width
            width: parent.width - timeChip.width - tunerChip.width
            Repeater {
                model: ["tabMetronome", "tabPractice"]
                TabButton {
                    required property int index
                    required property string modelData
                    text: qsTrId(modelData)
                    focusPolicy: Qt.NoFocus
                    onClicked: {
                        window.home.tabs.selectTab(index)
                        tabBar.setCurrentIndex(window.home.tabs.tabIndex)
                    }
                }
            }
            Connections {
                target: window.home.tabs
                function onTabIndexChanged() { tabBar.setCurrentIndex(window.home.tabs.tabIndex) }
            }
        }

        // The tuner chip, beside the tabs until the bottom bar takes it.
        ItemDelegate {
            id: tunerChip
            objectName: "tunerChip"
            anchors.right: parent.right
            width: 88
            height: tabBar.height
            focusPolicy: Qt.NoFocus
            ToolTip.visible: hovered && !window.home.tabs.tunerPage
            ToolTip.delay: 600
            ToolTip.text: qsTrId("helpTunerTitle")
            contentItem: Row {
                spacing: 6
                HeadstockIcon { anchors.verticalCenter: parent.verticalCenter; size: 16 }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    width: tunerChip.availableWidth - 22
                    text: qsTrId("helpTunerTitle")
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 8
                }
            }
            onClicked: window.home.tabs.openTuner()
        }

        Item {
            anchors.top: tabBar.bottom
            anchors.bottom: parent.bottom
            width: parent.width

            MetronomeTab {
                anchors.fill: parent
                visible: window.home.tabs.tabIndex === 0
                home: window.home
            }
            // Made the first time it shows, then kept: many sessions never open the
            // trainer, and its views would take some 5 MiB from the start. Loaded by its
            // file, so that not even its types are read before then.
            Loader {
                anchors.fill: parent
                visible: window.home.tabs.tabIndex === 1
                function make() {
                    if (visible && status === Loader.Null)
                        setSource(Qt.resolvedUrl("../trainer/PracticeTab.qml"),
                                  { home: window.home, returnFocusTo: body })
                }
                onVisibleChanged: make()
                Component.onCompleted: make()
            }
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

    // Made the first time the time chip opens it.
    property StatsPanel statsPanel: null
    Component {
        id: statsPanelComponent
        StatsPanel {
            x: 8
            y: timeChip.height + 4
            session: window.home.session
            returnFocusTo: body
        }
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
