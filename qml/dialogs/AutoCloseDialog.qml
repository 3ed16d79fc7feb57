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
    width: Math.min(460, parent ? parent.width - 48 : 460)
    modal: true
    focus: true
    // Esc goes through the keyboard scope below, never through Qt's own close; a
    // question that needs an answer ignores presses outside.
    closePolicy: details.outsideCloses === false ? Popup.NoAutoClose : Popup.CloseOnPressOutside
    title: details.title || ""
    Overlay.modal: ModalDim {}
    background: PanelBackground {}
    header: Label {
        text: dialog.title
        visible: text.length > 0
        wrapMode: Text.Wrap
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

    // The buttons at the right, the one that confirms last; a row too wide for the dialog
    // goes on in a second line.
    footer: Item {
        visible: !!dialog.details.button || !!dialog.details.confirmButton
        implicitHeight: visible ? buttons.implicitHeight + 24 : 0

        Flow {
            id: buttons
            x: 16
            y: 8
            width: parent.width - 32
            spacing: 8
            layoutDirection: Qt.RightToLeft

            AppButton {
                objectName: "confirmButton"
                visible: !!dialog.details.confirmButton
                text: dialog.details.confirmButton || ""
                filled: true
                onClicked: dialog.closeWith("confirm")
            }
            AppButton {
                objectName: "autoCloseButton"
                visible: !!dialog.details.button
                text: dialog.details.button || ""
                filled: dialog.details.buttonFilled === true
                onClicked: dialog.closeWith("button")
            }
        }
    }

    PopupReport { watched: dialog }
}
