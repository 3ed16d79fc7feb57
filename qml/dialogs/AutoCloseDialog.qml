import QtQuick
import QtQuick.Controls
import Pulvano
import Pulvano.Widgets

// A question shown as a message that closes itself; Esc, a tap outside, its button and
// (when allowed) Enter close it too. Made by QuestionDialogs, which hands the answer on.
Dialog {
    id: dialog

    required property Item questions
    property int questionId
    property var details
    property string answer: "outside"
    property bool answered: false

    objectName: "autoCloseDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(420, parent ? parent.width - 48 : 420)
    modal: true
    focus: true
    // Esc goes through the keyboard scope below, never through Qt's own close; a
    // question that needs an answer ignores presses outside.
    closePolicy: details.outsideCloses === false ? Popup.NoAutoClose : Popup.CloseOnPressOutside
    title: details.title || ""
    background: PanelBackground {}
    header: Label {
        text: dialog.title
        visible: text.length > 0
        elide: Label.ElideRight
        font.bold: true
        font.pixelSize: 18
        padding: 24
        bottomPadding: 0
    }

    function closeWith(how) {
        answer = how
        close()
    }
    function withdraw() {
        answered = true
        close()
    }

    onClosed: {
        if (!answered) {
            answered = true
            dialog.questions.host.answer(questionId, answer)
        }
        dialog.questions.finished(dialog)
    }

    ModalKeyboardScope {
        implicitWidth: body.implicitWidth
        implicitHeight: body.implicitHeight
        anchors.fill: parent
        onEscape: () => dialog.closeWith("escape")
        onEnter: dialog.details.enterCloses === false ? null : () => dialog.closeWith("enter")

        Label {
            id: body
            width: parent.width
            text: dialog.details.body || ""
            wrapMode: Text.Wrap
        }
    }

    footer: DialogButtonBox {
        visible: !!dialog.details.button || !!dialog.details.confirmButton
        Button {
            objectName: "autoCloseButton"
            visible: !!dialog.details.button
            text: dialog.details.button || ""
            flat: true
            focusPolicy: Qt.NoFocus
            onClicked: dialog.closeWith("button")
        }
        Button {
            objectName: "confirmButton"
            visible: !!dialog.details.confirmButton
            text: dialog.details.confirmButton || ""
            focusPolicy: Qt.NoFocus
            onClicked: dialog.closeWith("confirm")
            // Filled, drawn plainly: the style's raised fill does not draw on the software
            // scene.
            contentItem: Label {
                text: parent.text
                font: parent.font
                color: Theme.textOnAccent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                implicitHeight: 36
                radius: 18
                color: parent.down ? Qt.darker(Theme.accent, 1.2) : Theme.accent
            }
        }
    }
}
