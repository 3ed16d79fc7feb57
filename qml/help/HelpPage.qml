import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pulvano
import Pulvano.Widgets

// The user guide: what every control does, section by section, the maker's site and the
// invitation code. It fills its parent and covers the home screen: pointer input and keys
// stop here. Esc and the back arrow close it.
PageShell {
    id: page

    required property HelpPageState help

    objectName: "helpPage"

    // A code that does not match empties the field; a match closes the page.
    function submit() {
        if (!page.help.submitCode(codeField.text))
            codeField.clear()
    }

    component Bullet: Item {
        property alias text: bulletLabel.text
        property alias textFormat: bulletLabel.textFormat
        implicitHeight: bulletLabel.implicitHeight
        Rectangle {
            y: bulletLabel.font.pixelSize * 0.55
            width: 5
            height: 5
            radius: 2.5
            color: Theme.labelGrey
        }
        Label {
            id: bulletLabel
            x: 14
            width: parent.width - 14
            wrapMode: Text.Wrap
            font.pixelSize: 13
            lineHeight: 1.15
            color: Theme.textOnSurface
        }
    }

    ModalKeyboardScope {
        anchors.fill: parent
        onEscape: () => page.help.close()

        // The top bar.
        Item {
            id: topBar
            width: parent.width
            height: 56

            IconButton {
                objectName: "helpBack"
                anchors.left: parent.left
                anchors.leftMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                iconName: "back"
                iconSize: 22
                iconColor: Theme.textOnSurface
                onClicked: page.help.close()
            }
            Row {
                anchors.left: parent.left
                anchors.leftMargin: 58
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10
                LineIcon { anchors.verticalCenter: parent.verticalCenter; name: "book"; size: 22 }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("helpTitle")
                    font.pixelSize: 19
                    font.weight: Font.DemiBold
                    color: Theme.textOnSurface
                }
            }
        }

        Flickable {
            id: flick
            objectName: "helpScroll"
            anchors.top: topBar.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            contentHeight: body.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            Column {
                id: body
                objectName: "helpBody"
                // At most 720 wide, centred, 24 px side margins.
                width: Math.min(flick.width, 720) - 48
                x: (flick.width - width) / 2
                spacing: 12
                bottomPadding: 28

                Label {
                    width: body.width
                    text: qsTrId("helpIntro")
                    wrapMode: Text.Wrap
                    font.pixelSize: 13
                    color: Theme.labelGrey
                }

                Repeater {
                    model: page.help.sections

                    Rectangle {
                        id: card
                        required property var modelData
                        required property int index
                        objectName: "helpSection" + index
                        width: body.width
                        height: cardColumn.height + 28
                        radius: 12
                        color: Theme.containerLow
                        border.color: Theme.outlineVariant

                        Column {
                            id: cardColumn
                            x: 14
                            y: 14
                            width: card.width - 28
                            spacing: 8

                            Row {
                                spacing: 10
                                Item {
                                    width: 20
                                    height: 20
                                    anchors.verticalCenter: parent.verticalCenter
                                    LineIcon { name: card.modelData.icon; size: 20 }
                                    SwingIcon {
                                        visible: card.modelData.icon === "swing"
                                        size: 20
                                        color: Theme.accent
                                    }
                                    HeadstockIcon {
                                        visible: card.modelData.icon === "headstock"
                                        size: 20
                                    }
                                }
                                Label {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: cardColumn.width - 30
                                    wrapMode: Text.Wrap
                                    text: qsTrId(card.modelData.title)
                                    font.pixelSize: 15
                                    font.weight: Font.Bold
                                    color: Theme.textOnSurface
                                }
                            }
                            Bullet {
                                objectName: "wheelParagraph"
                                visible: card.modelData.wheelParagraph
                                width: cardColumn.width
                                textFormat: Text.StyledText
                                text: visible ? page.help.wheelParagraph(Theme.accent, Theme.error) : ""
                            }
                            Repeater {
                                model: card.modelData.lines
                                Bullet {
                                    required property string modelData
                                    width: cardColumn.width
                                    text: qsTrId(modelData)
                                }
                            }
                            Label {
                                objectName: "siteLink"
                                visible: card.modelData.siteLink
                                x: 14
                                text: page.help.siteLabel
                                font.pixelSize: 14
                                font.bold: true
                                font.underline: true
                                color: Theme.accent
                                MouseArea {
                                    anchors.fill: parent
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: page.help.openSite()
                                }
                            }
                        }
                    }
                }

                // The invitation code: hidden as it is typed, digits, Enter or the arrow.
                RowLayout {
                    width: body.width
                    spacing: 10
                    LineIcon { name: "key"; size: 20; color: Theme.labelGrey }
                    TextField {
                        id: codeField
                        objectName: "invitationCode"
                        Layout.fillWidth: true
                        placeholderText: "Invitation code"
                        echoMode: TextInput.Password
                        passwordCharacter: "•"
                        inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhNoPredictiveText
                                          | Qt.ImhNoAutoUppercase | Qt.ImhSensitiveData
                        onAccepted: page.submit()
                    }
                    IconButton {
                        objectName: "submitCode"
                        iconName: "arrow"
                        iconSize: 22
                        iconColor: Theme.accent
                        onClicked: page.submit()
                    }
                }
            }
        }

        // The transient message at the bottom of the page.
        Rectangle {
            objectName: "invalidCodeMessage"
            visible: page.help.invalidCodeShown
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width - 48, message.implicitWidth + 40)
            height: 44
            radius: 8
            color: Theme.containerHighest
            border.color: Theme.outlineVariant
            Label {
                id: message
                anchors.centerIn: parent
                text: "Invalid invitation code"
                color: Theme.textOnSurface
                font.pixelSize: 14
            }
        }
    }
}
