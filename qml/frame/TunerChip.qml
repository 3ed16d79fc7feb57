import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Pulvano
import Pulvano.Widgets

// The chip that opens the tuner page: the headstock and "Tuner" in an 88 px rounded box.
T.ItemDelegate {
    id: chip

    required property TunerHost tuner

    implicitWidth: 88
    implicitHeight: 40
    padding: 8
    rightPadding: 6
    focusPolicy: Qt.NoFocus
    hoverEnabled: true
    ToolTip.visible: hovered && !tuner.page
    ToolTip.delay: 600
    ToolTip.text: qsTrId("helpTunerTitle")
    background: ChipBackground { pressed: chip.down }
    contentItem: Row {
        spacing: 6
        HeadstockIcon { anchors.verticalCenter: parent.verticalCenter; size: 16 }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            width: chip.availableWidth - 22
            text: qsTrId("helpTunerTitle")
            font.pixelSize: 12
            font.weight: Font.DemiBold
            fontSizeMode: Text.HorizontalFit
            // The longest names need the smallest size in bold.
            minimumPixelSize: 7
        }
    }
    onClicked: tuner.open()
}
