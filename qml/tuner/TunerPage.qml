import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pulvano
import Pulvano.Widgets

// The full-screen tuner: instrument, string count, tuning and reference pitch, and a
// headstock whose pegs play their string's reference tone. The close button keeps the
// selection; Esc puts back the one the page opened with. Whoever opens the page removes it
// when the state reports `closed`.
PageShell {
    id: page

    required property TunerPageState tuner

    objectName: "tunerPage"

    ModalKeyboardScope {
        anchors.fill: parent
        onEscape: () => page.tuner.close(false)

        ColumnLayout {
            id: column
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 12
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width - 32, 560)
            spacing: 10

            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 52

                IconButton {
                    objectName: "tunerClose"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    tip: qsTranslate("QPlatformTheme", "Close")
                    onClicked: page.tuner.close(true)
                    Repeater {
                        model: [45, -45]
                        Rectangle {
                            required property int modelData
                            anchors.centerIn: parent
                            width: 18
                            height: 2
                            radius: 1
                            rotation: modelData
                            color: Theme.textOnSurface
                        }
                    }
                }
                Label {
                    anchors.centerIn: parent
                    text: qsTrId("tunerTitle")
                    font.pixelSize: 20
                    font.weight: Font.DemiBold
                }
                ListenSwitch {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    tuner: page.tuner
                }
            }

            Row {
                id: instruments
                Layout.fillWidth: true
                spacing: 8
                Repeater {
                    model: page.tuner.instrumentKeys
                    AbstractButton {
                        id: instrumentButton
                        required property int index
                        required property string modelData
                        readonly property bool selected: index === page.tuner.instrument
                        objectName: "instrument" + index
                        width: (instruments.width - 2 * instruments.spacing) / 3
                        height: 38
                        focusPolicy: Qt.NoFocus
                        onClicked: page.tuner.selectInstrument(index)

                        background: Rectangle {
                            radius: height / 2
                            color: instrumentButton.selected
                                   ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.16)
                                   : instrumentButton.down ? Theme.buttonFillPressed : Theme.buttonFill
                            border.width: instrumentButton.selected ? 1.5 : 1
                            border.color: instrumentButton.selected ? Theme.accent : Theme.outlineVariant
                        }
                        contentItem: Label {
                            text: qsTrId(instrumentButton.modelData)
                            font.pixelSize: 14
                            font.weight: instrumentButton.selected ? Font.DemiBold : Font.Normal
                            color: instrumentButton.selected ? Theme.accent : Theme.textOnSurface
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                        }
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                TunerChoiceList {
                    objectName: "countList"
                    Layout.preferredWidth: 3
                    Layout.fillWidth: true
                    title: qsTrId("tunerStringCount")
                    entries: page.tuner.stringCounts.map(n => qsTrId("tunerStringsItem").arg(n))
                    currentIndex: page.tuner.countIndex
                    onChosen: index => page.tuner.selectCount(page.tuner.stringCounts[index])
                }
                TunerChoiceList {
                    objectName: "tuningList"
                    Layout.preferredWidth: 4
                    Layout.fillWidth: true
                    title: qsTrId("tunerTuningType")
                    entries: page.tuner.tunings.map(t => t.key ? qsTrId(t.key) : t.label)
                    currentIndex: page.tuner.tuningIndex
                    onChosen: index => page.tuner.selectTuning(index)
                }
                TunerChoiceList {
                    objectName: "pitchList"
                    Layout.preferredWidth: 3
                    Layout.fillWidth: true
                    title: qsTrId("tunerRefPitch")
                    entries: page.tuner.refPitchLabels
                    currentIndex: page.tuner.refPitchIndex
                    onChosen: index => page.tuner.selectRefPitch(index)
                }
            }

            Label {
                Layout.fillWidth: true
                text: qsTrId("tunerHint")
                font.pixelSize: 12
                color: Theme.captionGrey
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }

            ListenPanel {
                Layout.fillWidth: true
                tuner: page.tuner
            }

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                HeadstockPainter {
                    id: headstock
                    objectName: "headstock"
                    anchors.fill: parent
                    instrument: page.tuner.instrument
                    count: page.tuner.count
                    activeString: page.tuner.activeString
                    plucking: page.tuner.plucking
                }
                Repeater {
                    model: headstock.pegs
                    PegButton {
                        required property var modelData
                        objectName: "peg" + modelData.string
                        x: modelData.x - width / 2
                        y: modelData.y - height / 2
                        size: headstock.pegSize
                        note: page.tuner.noteNames[modelData.string] ?? ""
                        number: modelData.string + 1
                        active: page.tuner.activeString === modelData.string
                        plucking: active && page.tuner.plucking
                        onClicked: page.tuner.selectString(modelData.string)
                    }
                }
            }

            Label {
                objectName: "readout"
                Layout.fillWidth: true
                Layout.preferredHeight: 22
                text: page.tuner.readout
                color: Theme.accent
                font.pixelSize: 16
                font.weight: Font.DemiBold
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }

            Label {
                Layout.fillWidth: true
                text: qsTrId("tunerDisclaimer")
                font.pixelSize: 12
                font.italic: true
                color: Theme.captionGrey
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
