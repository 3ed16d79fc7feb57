import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtQuick.Layouts
import Pulvano
import Pulvano.Widgets

// The options drawer from the right edge: the user guide, the click sounds, the flash,
// count-in and keep-clicking switches, the reset and the language. Every change applies at
// once. A tap outside (or any other ordinary close) keeps the changes and writes them at
// once; Esc puts back everything from before the opening. Qt's own Esc handling is switched
// off: its close would be an ordinary close, which keeps.
Drawer {
    id: drawer

    required property HomePageState home
    // Where the keyboard focus goes when the drawer has closed.
    property Item returnFocusTo: null
    // The program's LocaleController; without one the language row is left out.
    property QtObject localeController: null
    readonly property OptionsDrawerState options: home.drawer
    // "User guide" closes the drawer as an ordinary close; the page opens once it has gone,
    // so the closing drawer cannot take the keyboard back from the page.
    property bool helpAfterClose: false

    objectName: "optionsDrawer"
    edge: Qt.RightEdge
    width: Math.min(0.86 * (parent ? parent.width : Theme.windowWidth), 400)
    height: parent ? parent.height : Theme.windowHeight
    modal: true
    focus: true
    // Opened by the options button only: no edge swipe, which the tab pages use.
    dragMargin: 0
    closePolicy: Popup.CloseOnPressOutside
    padding: 0

    onAboutToShow: {
        helpAfterClose = false
        options.opened()
    }
    onAboutToHide: options.closed()
    onClosed: {
        if (helpAfterClose) {
            helpAfterClose = false
            home.help.open()
        } else if (returnFocusTo) {
            returnFocusTo.forceActiveFocus()
        }
    }

    Connections {
        target: drawer.options
        function onCloseRequested() { drawer.close() }
    }

    Overlay.modal: ModalDim {}
    background: Rectangle {
        color: Theme.containerLow
        // The edge towards the window.
        Rectangle { width: 1; height: parent.height; color: Theme.outlineVariant }
    }
    PopupReport { watched: drawer }

    component Heading: IconHeading {
        leftPadding: 20
        topPadding: 14
        bottomPadding: 8
    }

    // A title, a small subtitle and a switch. The switch shows the setting; a toggle hands
    // the wish to the state and shows the setting again, whatever the state made of it.
    component SwitchRow: T.SwitchDelegate {
        id: row
        required property string titleKey
        required property string subtitleKey
        required property bool value
        property real indent: 0
        signal chosen(bool on)

        implicitHeight: implicitContentHeight + topPadding + bottomPadding
        topPadding: 10
        bottomPadding: 10
        leftPadding: 20 + indent
        rightPadding: 16
        spacing: 12
        focusPolicy: Qt.NoFocus
        text: qsTrId(titleKey)
        checked: value
        onToggled: {
            chosen(checked)
            checked = Qt.binding(() => row.value)
        }
        indicator: SwitchIndicator {
            x: row.width - width - row.rightPadding
            y: row.topPadding + (row.availableHeight - height) / 2
            control: row
        }
        background: Rectangle {
            color: row.down ? Theme.containerHigh : "transparent"
        }
        contentItem: Column {
            spacing: 2
            Label {
                width: row.availableWidth - row.indicator.width - row.spacing
                text: row.text
                wrapMode: Text.Wrap
                font.pixelSize: 15
                color: row.enabled ? Theme.textOnSurface : Theme.hintGrey
            }
            Label {
                width: row.availableWidth - row.indicator.width - row.spacing
                text: qsTrId(row.subtitleKey)
                wrapMode: Text.Wrap
                font.pixelSize: 12
                color: row.enabled ? Theme.labelGrey : Theme.hintGrey
            }
        }
    }

    contentItem: ModalKeyboardScope {
        onEscape: () => drawer.options.cancel()

        Flickable {
            id: flick
            anchors.fill: parent
            contentHeight: column.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            Column {
                id: column
                width: flick.width
                topPadding: 8
                bottomPadding: 24

                // 1. The user guide.
                T.ItemDelegate {
                    id: guideEntry
                    objectName: "userGuideEntry"
                    width: column.width
                    implicitHeight: 48
                    leftPadding: 20
                    rightPadding: 16
                    focusPolicy: Qt.NoFocus
                    hoverEnabled: true
                    background: Rectangle {
                        color: guideEntry.down ? Theme.containerHigh
                                               : guideEntry.hovered ? Theme.containerHighest : "transparent"
                    }
                    contentItem: RowLayout {
                        spacing: 12
                        LineIcon { name: "book"; size: 20 }
                        Label {
                            Layout.fillWidth: true
                            text: qsTrId("helpTitle")
                            font.pixelSize: 15
                            elide: Text.ElideRight
                        }
                        LineIcon { name: "chevron"; size: 18; color: Theme.labelGrey }
                    }
                    onClicked: {
                        drawer.helpAfterClose = true
                        drawer.close()
                    }
                }

                // 2. The heading.
                Divider { width: column.width }
                Heading {
                    objectName: "optionsHeading"
                    icon: "tune"
                    text: qsTrId("optionsTitle")
                }

                // 3. While a plan is active.
                Label {
                    objectName: "optionsLocked"
                    visible: drawer.options.locked
                    x: 20
                    width: column.width - 40
                    bottomPadding: 6
                    wrapMode: Text.Wrap
                    text: qsTrId("optionsLockedInPractice")
                    font.pixelSize: 12
                    color: Theme.error
                }

                // 4. The click sounds.
                Heading {
                    objectName: "soundsHeading"
                    icon: "equalizer"
                    text: qsTrId("soundSectionTitle")
                }
                TimbreSelectors {
                    objectName: "timbreSelectors"
                    x: 20
                    width: column.width - 40
                    volume: drawer.home.volume
                }

                // 5. The switches.
                Item { width: 1; height: 12 }
                Divider { width: column.width }
                SwitchRow {
                    objectName: "flashSwitch"
                    width: column.width
                    titleKey: "flashTitle"
                    subtitleKey: "flashSubtitle"
                    value: drawer.options.flashEnabled
                    onChosen: on => drawer.options.setFlashEnabled(on)
                }
                SwitchRow {
                    objectName: "flashAccentOnlySwitch"
                    width: column.width
                    indent: 20
                    titleKey: "flashAccentOnlyTitle"
                    subtitleKey: "flashAccentOnlySubtitle"
                    value: drawer.options.flashAccentOnly
                    enabled: drawer.options.flashEnabled
                    onChosen: on => drawer.options.setFlashAccentOnly(on)
                }
                SwitchRow {
                    objectName: "countInSwitch"
                    width: column.width
                    titleKey: "countInTitle"
                    subtitleKey: "countInSubtitle"
                    value: drawer.options.countInEnabled
                    onChosen: on => drawer.options.setCountInEnabled(on)
                }
                SwitchRow {
                    objectName: "practiceEndSustainSwitch"
                    width: column.width
                    titleKey: "practiceEndSustainTitle"
                    subtitleKey: "practiceEndSustainSubtitle"
                    value: drawer.options.practiceEndSustain
                    onChosen: on => drawer.options.setPracticeEndSustain(on)
                }

                // 6. The reset.
                Divider { width: column.width }
                Item { width: 1; height: 14 }
                AppButton {
                    objectName: "resetDefaults"
                    x: 20
                    width: column.width - 40
                    height: 44
                    outlined: true
                    tint: Theme.error
                    iconName: "restart"
                    enabled: !drawer.options.locked
                    text: qsTrId("resetDefaults")
                    onClicked: drawer.options.resetToDefaults()
                }
                Item { width: 1; height: 14 }

                // 7. The language.
                Divider { width: column.width }
                Heading {
                    objectName: "languageHeading"
                    icon: "globe"
                    text: qsTrId("languageTitle")
                }
                Loader {
                    objectName: "languageRow"
                    x: 20
                    width: column.width - 40
                    active: drawer.localeController !== null
                    sourceComponent: LanguageSelector {
                        objectName: "languageSelector"
                        localeController: drawer.localeController
                        focusPolicy: Qt.NoFocus
                    }
                }
            }
        }
    }
}
