import QtQuick
import QtQuick.Controls
import Pulvano
import Pulvano.Widgets

// The bar under the pages, whichever tab shows: today's practice time at the left, the
// quick bar centred (scaled down when it does not fit) and the tuner chip at the right.
Item {
    id: bottomBar

    required property HomePageState home
    property Item returnFocusTo: null
    signal timeChipClicked()

    readonly property alias timeChip: timeChip

    implicitHeight: 72

    Rectangle {
        width: parent.width
        height: 1
        color: Theme.outlineVariant
    }

    TimeChip {
        id: timeChip
        objectName: "timeChip"
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        height: 40
        session: bottomBar.home.session
        onClicked: bottomBar.timeChipClicked()
    }

    Item {
        id: middle
        anchors.left: timeChip.right
        anchors.right: tunerChip.left
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        height: parent.height

        QuickBar {
            anchors.centerIn: parent
            scale: Math.min(1, middle.width / implicitWidth)
            home: bottomBar.home
            returnFocusTo: bottomBar.returnFocusTo
        }
    }

    TunerChip {
        id: tunerChip
        objectName: "tunerChip"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        tuner: bottomBar.home.tuner
    }
}
