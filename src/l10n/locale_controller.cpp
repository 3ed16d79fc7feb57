/*
 * Keeps the application's language in step with the user's stored override and the system's
 * preferred languages. Every change to either goes through applyLanguage, which resolves the
 * wanted table, loads it with fallbacks, swaps the installed translators and the default QLocale,
 * and signals only when the table in force actually changes. The constructor applies the system
 * languages at once, so tables_ holds a table once construction ends and the accessors can
 * dereference it. Installed translators are tracked in installed_ and removed before each
 * reinstall and on destruction; the toolkit translators are owned here, and the table's
 * translators by AppLocalizations.
 */
#include "l10n/locale_controller.h"

#include "settings/key_value_store.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <QVariantMap>

namespace pv {

namespace {

struct LanguageEntry {
    const char* value;
    const char* label; // null: the localized "Follow system"
};

// The selector's entries in their fixed order; each language is named in itself.
constexpr LanguageEntry kLanguageEntries[] = {
    {"system", nullptr},        {"en", "English"},   {"zh", "简体中文"}, {"zh-Hant", "繁體中文"},
    {"ja", "日本語"},           {"ko", "한국어"},    {"es", "Español"},  {"fr", "Français"},
    {"de", "Deutsch"},          {"pt", "Português"}, {"ru", "Русский"},  {"it", "Italiano"},
    {"id", "Bahasa Indonesia"},
};

// The toolkit's own translations, for the texts of its built-in controls and dialogs.
const char* const kToolkitCatalogs[] = {"qtbase", "qtdeclarative"};

} // namespace

LocaleController::LocaleController(KeyValueStore& store, QStringList systemLanguages,
                                   QObject* parent)
    : QObject(parent), store_(store), systemLanguages_(std::move(systemLanguages)) {
    applyLanguage();
}

LocaleController::~LocaleController() {
    removeTranslators();
}

QString LocaleController::localeOverrideTag() const {
    return override_ ? override_->toLanguageTag() : QString();
}

Completion LocaleController::loadLocaleOverride() {
    const std::optional<QString> stored = store_.getString(kSettingsKey);
    if (stored && !stored->isEmpty())
        setOverride(pv::parseTag(*stored));
    else
        setOverride(std::nullopt);
    // Reading the store here is synchronous, so the completion is already finished when it is
    // returned.
    return Completion::completed();
}

Completion LocaleController::saveLocaleOverride(const std::optional<LocaleTag>& locale) {
    setOverride(locale);
    if (!locale)
        return store_.remove(kSettingsKey);
    return store_.setString(kSettingsKey, locale->toLanguageTag());
}

void LocaleController::setSystemLanguages(const QStringList& systemLanguages) {
    systemLanguages_ = systemLanguages;
    applyLanguage();
}

void LocaleController::setOverride(const std::optional<LocaleTag>& locale) {
    // An unchanged override causes no reload and no signals.
    if (override_ == locale)
        return;
    override_ = locale;
    applyLanguage();
    emit localeOverrideChanged();
    emit selectionChanged();
}

void LocaleController::applyLanguage() {
    const QString wanted = resolveLocale(override_, systemLanguages_);
    // Nothing is reloaded when the resolved table is already in force.
    if (tables_ && tables_->localeName() == wanted)
        return;
    // A locale whose translation is not compiled in falls back as the resolution does when
    // nothing matches; English is the last resort, as it holds every key.
    std::optional<AppLocalizations> next = AppLocalizations::load(wanted);
    if (!next)
        next = AppLocalizations::load(QString::fromLatin1(kFallbackLocale));
    if (!next)
        next = AppLocalizations::load(QStringLiteral("en"));
    if (!next)
        qFatal("string table: no translation compiled in");
    // Checked again after the fallbacks: if "fr" had no compiled table and fell back to "de" while
    // "de" is already in force, nothing is reinstalled or signalled.
    if (tables_ && tables_->localeName() == next->localeName())
        return;
    tables_ = std::move(next);
    installTranslators();
    // Number and date formats follow the table's locale; for example, "zh_Hant" becomes Chinese,
    // Traditional, Taiwan.
    QLocale::setDefault(qlocaleFor(tables_->localeName()));
    emit languageChanged();
    emit selectionChanged();
}

void LocaleController::installTranslators() {
    removeTranslators();
    // Removing first detaches the old toolkit translators from the application before clear()
    // destroys them.
    toolkitTranslators_.clear();
    const QLocale locale = qlocaleFor(tables_->localeName());
    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char* catalog : kToolkitCatalogs) {
        auto translator = std::make_unique<QTranslator>();
        // A toolkit catalog that is missing for this locale is skipped, not installed.
        if (translator->load(locale, QString::fromLatin1(catalog), QStringLiteral("_"), dir))
            toolkitTranslators_.push_back(std::move(translator));
    }
    // The application asks the translator installed last first: ours on top, the English
    // table at the bottom as the last word for any key.
    if (tables_->englishTranslator() != tables_->translator())
        installed_.push_back(tables_->englishTranslator());
    for (const auto& translator : toolkitTranslators_)
        installed_.push_back(translator.get());
    installed_.push_back(tables_->translator());
    for (QTranslator* translator : installed_)
        QCoreApplication::installTranslator(translator);
}

void LocaleController::removeTranslators() {
    for (QTranslator* translator : installed_)
        QCoreApplication::removeTranslator(translator);
    installed_.clear();
}

QVariantList LocaleController::languageEntries() const {
    QVariantList entries;
    for (const LanguageEntry& entry : kLanguageEntries) {
        const QString label =
            entry.label ? QString::fromUtf8(entry.label) : tables_->languageSystem();
        entries << QVariantMap{{QStringLiteral("value"), QString::fromLatin1(entry.value)},
                               {QStringLiteral("label"), label}};
    }
    return entries;
}

int LocaleController::selectedLanguageIndex() const {
    // No override maps to "system", which is entry 0; an override such as "pt-BR" matches no value
    // and gives -1.
    const QString value = override_ ? override_->toLanguageTag() : kSystemEntry;
    for (int i = 0; i < int(std::size(kLanguageEntries)); ++i)
        if (value == QLatin1String(kLanguageEntries[i].value))
            return i;
    return -1;
}

QString LocaleController::selectedLanguageText() const {
    const int index = selectedLanguageIndex();
    if (index == 0)
        return tables_->languageSystem();
    if (index > 0)
        return QString::fromUtf8(kLanguageEntries[index].label);
    // For an override outside the entries, this uses the label of the first entry whose table is
    // the one in force; for example, "pt-BR" served by "pt" shows "Português".
    for (const LanguageEntry& entry : kLanguageEntries)
        if (entry.label &&
            tableLocaleFor(pv::parseTag(QString::fromLatin1(entry.value))) == tables_->localeName())
            return QString::fromUtf8(entry.label);
    return {};
}

void LocaleController::chooseLanguage(const QString& value) {
    if (value == kSystemEntry) {
        saveLocaleOverride(std::nullopt);
        return;
    }
    // For example, "zh-Hant" gives the language zh and the script Hant; any third part is dropped.
    const QStringList parts = value.split(u'-');
    LocaleTag locale{parts.first(), {}, {}};
    if (parts.size() >= 2)
        locale.script = parts[1];
    saveLocaleOverride(locale);
}

} // namespace pv
