import QtQuick
import QtQuick.Controls
import Pulvano
import Pulvano.Widgets

// The tuner's Listen switch with its label: on, the page hears the instrument instead of
// playing reference tones.
Row {
    id: row

    required property TunerPageState tuner

    spacing: 4
    Label {
        anchors.verticalCenter: parent.verticalCenter
        text: qsTrId("tunerListen")
        font.pixelSize: 14
        font.weight: row.tuner.listening ? Font.DemiBold : Font.Normal
        color: row.tuner.listening ? Theme.accent : Theme.textOnSurface
    }
    AppSwitch {
        objectName: "listenSwitch"
        anchors.verticalCenter: parent.verticalCenter
        checked: row.tuner.listening
        onToggled: row.tuner.setListening(checked)
    }
}
