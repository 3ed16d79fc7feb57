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

        MetronomeTab {
            anchors.fill: parent
            home: window.home
        }
    }

    QuestionDialogs {
        anchors.fill: parent
        host: window.questions
        returnFocusTo: body
    }
}
