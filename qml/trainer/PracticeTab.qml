import QtQuick
import QtQuick.Controls
import Pulvano
import Pulvano.Widgets

// The "Tempo Trainer" tab: the settings and the start button while no plan is active, the
// running trainer otherwise.
TabWrapper {
    id: tab

    required property HomePageState home
    // Where the keyboard focus goes when the range picker has closed.
    property Item returnFocusTo: tab
    readonly property bool planActive: home.training

    PracticeSettings {
        objectName: "practiceSettings"
        width: tab.availableWidth
        visible: !tab.planActive
        setup: tab.home.practiceSetup
        rangeEditable: !tab.planActive
        onRangeRequested: rangePicker.open()
    }

    Item { width: 1; height: 24; visible: !tab.planActive }

    LedActionButton {
        objectName: "startButton"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: !tab.planActive
        iconName: "play"
        caption: qsTrId("startPractice")
        enabled: !tab.home.transportLocked
        onTriggered: tab.home.trainer.startPractice()
    }

    ActiveTrainer {
        objectName: "activeTrainer"
        width: tab.availableWidth
        visible: tab.planActive
        home: tab.home
    }

    RangePicker {
        id: rangePicker
        setup: tab.home.practiceSetup
        edits: tab.home.edits
        returnFocusTo: tab.returnFocusTo
    }
}
