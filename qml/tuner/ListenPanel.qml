import QtQuick
import QtQuick.Controls
import Pulvano
import Pulvano.Widgets

// The tuner's Listen mode: while it is on, the heard note with its octave and frequency over a
// bar from -50 to +50 cents whose middle band is the in-tune zone; nothing heard, no needle. A
// microphone that could not listen: one line saying why. Takes no room otherwise.
Column {
    id: panel

    required property TunerPageState tuner

    readonly property color needleColour: tuner.heardInTune ? Theme.accent : Theme.warning

    visible: tuner.listening || tuner.listenProblem !== ""
    spacing: 6

    Label {
        objectName: "listenProblem"
        width: parent.width
        visible: text !== ""
        text: panel.tuner.listenProblem ? qsTrId(panel.tuner.listenProblem) : ""
        color: Theme.error
        font.pixelSize: 14
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }

    Item {
        id: meter
        objectName: "listenMeter"
        width: parent.width
        height: 104
        visible: panel.tuner.listening

        // The note: its name large, the octave beside it, the frequency under both.
        Row {
            id: noteRow
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            height: 44
            spacing: 2
            visible: panel.tuner.heard
            Label {
                objectName: "heardName"
                text: panel.tuner.heardName
                font.pixelSize: 38
                font.weight: Font.Bold
                color: panel.needleColour
                anchors.bottom: parent.bottom
            }
            Label {
                objectName: "heardOctave"
                text: panel.tuner.heardOctave
                font.pixelSize: 18
                font.weight: Font.DemiBold
                color: panel.needleColour
                anchors.bottom: parent.bottom
                bottomPadding: 4
            }
            Item {
                width: 14
                height: 1
            }
            Label {
                objectName: "heardHz"
                text: panel.tuner.heardHz
                font.pixelSize: 15
                color: Theme.textOnSurface
                anchors.bottom: parent.bottom
                bottomPadding: 6
            }
            Label {
                objectName: "heardCents"
                text: panel.tuner.heardCentsText
                font.pixelSize: 15
                font.weight: Font.DemiBold
                color: panel.needleColour
                anchors.bottom: parent.bottom
                bottomPadding: 6
                leftPadding: 12
            }
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: noteRow.verticalCenter
            visible: !panel.tuner.heard
            text: qsTrId("tunerListenHint")
            font.pixelSize: 15
            color: Theme.captionGrey
        }

        // The cents bar.
        Item {
            id: bar
            objectName: "centsBar"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16
            height: 34

            function xOf(cents) {
                return width * (cents + 50) / 100;
            }

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: 6
                radius: 3
                color: Theme.containerHighest
            }
            Rectangle {
                objectName: "inTuneZone"
                x: bar.xOf(-panel.tuner.inTuneCents)
                width: bar.xOf(panel.tuner.inTuneCents) - x
                height: parent.height
                radius: 3
                color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b,
                               panel.tuner.heardInTune ? 0.45 : 0.18)
                border.width: 1
                border.color: Theme.accent
            }
            Repeater {
                model: [-50, -40, -30, -20, -10, 10, 20, 30, 40, 50]
                Rectangle {
                    required property int modelData
                    x: bar.xOf(modelData) - width / 2
                    anchors.verticalCenter: parent.verticalCenter
                    width: 1
                    height: modelData % 50 === 0 ? 20 : 12
                    color: Theme.outline
                }
            }
            Rectangle {
                objectName: "needle"
                visible: panel.tuner.heard
                // On whole pixels (a fifth of a cent): a steady note's readings differ by less,
                // and a needle that has not moved draws no new frame.
                x: Math.round(bar.xOf(panel.tuner.heardCents) - width / 2)
                y: -4
                width: 4
                height: parent.height + 8
                radius: 2
                color: panel.needleColour
            }
            Label {
                anchors.top: parent.bottom
                anchors.horizontalCenter: parent.left
                text: "−50"
                font.pixelSize: 11
                color: Theme.captionGrey
            }
            Label {
                anchors.top: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                text: "0"
                font.pixelSize: 11
                color: Theme.captionGrey
            }
            Label {
                anchors.top: parent.bottom
                anchors.horizontalCenter: parent.right
                text: "+50"
                font.pixelSize: 11
                color: Theme.captionGrey
            }
        }
    }
}
