#pragma once

#include "core/async.h"
#include "l10n/app_localizations.h"
#include "l10n/locale_tag.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <memory>
#include <optional>
#include <vector>

class QTranslator;

namespace pv {

class KeyValueStore;

// The program-wide language choice. Holds the user's override (none = follow the system),
// keeps it in the settings store under "localeOverride", and keeps the translators of the
// chosen table — ours with the English one beneath, and the toolkit's own — installed in
// the application. After every switch it emits languageChanged(); connect that to
// QQmlEngine::retranslate() so every visible text re-renders at once.
class LocaleController : public QObject {
    Q_OBJECT
    // The override's language tag ("ja", "zh-Hant", "pt-BR"), empty for none.
    Q_PROPERTY(QString localeOverride READ localeOverrideTag NOTIFY localeOverrideChanged)
    // The table in force: "de", "en", ..., "zh", "zh_Hant".
    Q_PROPERTY(QString localeName READ localeName NOTIFY languageChanged)
    // The language selector's entries, each {value, label}: "system" with the localized
    // "Follow system", then the twelve languages by their own names.
    Q_PROPERTY(QVariantList languageEntries READ languageEntries NOTIFY languageChanged)
    // The selector's entry for the override, 0 ("system") for none, -1 for an override
    // that is none of the entries (a hand-edited "pt-BR").
    Q_PROPERTY(int selectedLanguageIndex READ selectedLanguageIndex NOTIFY selectionChanged)
    // The text the closed selector shows: the selected entry's label, or for an override
    // outside the entries the name of the language in force.
    Q_PROPERTY(QString selectedLanguageText READ selectedLanguageText NOTIFY selectionChanged)

public:
    static inline const QString kSettingsKey = QStringLiteral("localeOverride");
    static inline const QString kSystemEntry = QStringLiteral("system");

    // systemLanguages: the system's preferred languages, most preferred first, as
    // QLocale::uiLanguages() gives them. Installs the table of the system language at once.
    LocaleController(KeyValueStore& store, QStringList systemLanguages, QObject* parent = nullptr);
    ~LocaleController() override;

    std::optional<LocaleTag> localeOverride() const { return override_; }
    QString localeOverrideTag() const;

    // Reads the stored override (an empty or missing text is none) and switches to it.
    // Start-up waits for it before the window is prepared.
    Completion loadLocaleOverride();
    // Sets the override at once, switching the language, then stores it (none removes
    // the key). Completes when stored; a failed store keeps the override for this run.
    Completion saveLocaleOverride(const std::optional<LocaleTag>& locale);

    static LocaleTag parseTag(const QString& tag) { return pv::parseTag(tag); }

    // The system's preferred languages changed (they only matter without an override).
    void setSystemLanguages(const QStringList& systemLanguages);

    QString localeName() const { return tables_->localeName(); }
    const AppLocalizations& localizations() const { return *tables_; }

    QVariantList languageEntries() const;
    int selectedLanguageIndex() const;
    QString selectedLanguageText() const;

    // The selector's choice: "system" gives none, "zh-Hant" Chinese in the Traditional
    // script, any other value that language. Stores it without waiting.
    Q_INVOKABLE void chooseLanguage(const QString& value);

signals:
    void localeOverrideChanged();
    // A different table is in force and its translators are installed.
    void languageChanged();
    void selectionChanged();

private:
    void applyLanguage();
    void setOverride(const std::optional<LocaleTag>& locale);
    void installTranslators();
    void removeTranslators();

    KeyValueStore& store_;
    QStringList systemLanguages_;
    std::optional<LocaleTag> override_;
    std::optional<AppLocalizations> tables_;
    std::vector<std::unique_ptr<QTranslator>> toolkitTranslators_;
    std::vector<QTranslator*> installed_;
};

} // namespace pv
