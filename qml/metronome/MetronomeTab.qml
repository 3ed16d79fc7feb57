import QtQuick
import QtQuick.Controls
import Pulvano
import Pulvano.Widgets

// The "Fixed Tempo" tab: the dial with the tempo, −/TAP/+ and the play button.
TabWrapper {
    id: tab

    required property HomePageState home
    readonly property MetronomeTransport transport: home.transport
    readonly property real dialSize: Math.max(240, Math.min(340, availableWidth - 16))
    readonly property bool inputEnabled: !home.settingsLocked

    Item {
        id: dialSlot
        width: tab.availableWidth
        height: tab.dialSize

        HomeDial {
            anchors.centerIn: parent
            size: tab.dialSize
            home: tab.home
            warning: tab.transport.countingIn
            enabled: tab.inputEnabled
            interactive: true
            onValueRequested: value => tab.transport.setBpm(value)

            DialCenter {
                bpm: tab.home.bpm
                dialSize: tab.dialSize
                countingIn: tab.transport.countingIn
                blinkOn: tab.transport.countInBlinkOn
            }
        }
    }

    Item { width: 1; height: 12 }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 28

        StepButton {
            anchors.verticalCenter: parent.verticalCenter
            iconName: "minus"
            enabled: tab.inputEnabled
            onTriggered: tab.transport.setBpm(tab.home.bpm - 1)
        }
        Button {
            id: tap
            anchors.verticalCenter: parent.verticalCenter
            enabled: tab.inputEnabled
            focusPolicy: Qt.NoFocus
            flat: true
            text: "TAP"
            font.pixelSize: 13
            font.letterSpacing: 3
            onPressed: tab.transport.onTapTempo()
            contentItem: Label {
                text: tap.text
                font: tap.font
                color: Theme.labelGrey
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                implicitWidth: 84
                implicitHeight: 38
                radius: height / 2
                color: tap.down ? Theme.containerHigh : "transparent"
                border.width: 1.5
                border.color: Theme.outlineVariant
            }
        }
        StepButton {
            anchors.verticalCenter: parent.verticalCenter
            iconName: "plus"
            enabled: tab.inputEnabled
            onTriggered: tab.transport.setBpm(tab.home.bpm + 1)
        }
    }

    Item { width: 1; height: 18 }

    PlayButton {
        anchors.horizontalCenter: parent.horizontalCenter
        showsStop: tab.transport.playShowsStop
        enabled: !tab.home.transportLocked
        onTriggered: tab.transport.onPlayButton()
    }
}
