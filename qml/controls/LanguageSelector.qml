import QtQuick
import Pulvano

// The language drop-down of the options drawer. It shows the controller's entries and
// hands the chosen one back; the controller stores it and switches every text at once.
DropDown {
    id: selector

    // The program's LocaleController.
    required property QtObject localeController

    model: localeController.languageEntries
    textRole: "label"
    valueRole: "value"
    displayText: localeController.selectedLanguageText

    // A choice moves currentIndex by hand; the Binding puts the controller back in charge
    // whenever its selection changes.
    Binding {
        target: selector
        property: "currentIndex"
        value: selector.localeController.selectedLanguageIndex
    }

    onActivated: index => localeController.chooseLanguage(valueAt(index))
}
