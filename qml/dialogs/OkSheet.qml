import QtQuick
import Pulvano

// A bottom sheet that edits under one of the editors' transactions: the transaction begins
// as the sheet shows; OK and Enter (confirm()) keep it, while Esc (cancel()), a tap outside
// and any other close undo it. Esc undoes at once, not after the closing animation. Once the
// sheet starts to close, nothing confirms or cancels any more. Afterwards the focus goes back
// to `returnFocusTo`.
BottomSheet {
    id: sheet

    required property EditTransactions edits
    // The transaction's name.
    required property string transaction
    property Item returnFocusTo: null
    property bool confirmed: false
    property bool closing: false

    // The transaction has begun and the sheet is about to show: place what it shows.
    signal opening()
    // About to close as confirmed: hand over what is still being typed.
    signal confirming()

    function confirm() {
        if (closing)
            return
        confirming()
        confirmed = true
        closing = true
        close()
    }
    function cancel() {
        if (closing)
            return
        closing = true
        edits.cancelEdit(transaction)
        close()
    }

    onAboutToShow: {
        confirmed = false
        closing = false
        edits.beginEdit(transaction, false)
        opening()
    }
    onAboutToHide: closing = true
    onClosed: {
        if (confirmed)
            edits.keepEdit(transaction)
        else
            edits.cancelEdit(transaction)
        if (returnFocusTo)
            returnFocusTo.forceActiveFocus()
    }
}
