/*
 * Loads compiled Qt translation files from the ":/i18n" resource directory and answers string
 * lookups from them. load builds one shared Tables holding the locale's translator and the English
 * one, which is the same object for "en", and fails when either is missing, so every instance has
 * both. Each lookup asks the locale's own translator first and falls back to English, using the
 * key names as translation ids with no context. The key lists are expanded from the keys header
 * with X-macros, and each set of macro definitions picks which kinds of entry go into that list.
 */
#include "l10n/app_localizations.h"

#include <QDir>
#include <QTranslator>
#include <QtDebug>

namespace pv {

namespace {

const QString kResourceDir = QStringLiteral(":/i18n");
const QString kFilePrefix = QStringLiteral("pulvano_");

std::shared_ptr<QTranslator> loadTranslator(const QString& localeName) {
    auto translator = std::make_shared<QTranslator>();
    // A missing translation gives null, which load turns into no table at all.
    if (!translator->load(kFilePrefix + localeName, kResourceDir))
        return nullptr;
    return translator;
}

} // namespace

struct AppLocalizations::Tables {
    QString localeName;
    std::shared_ptr<QTranslator> own;
    std::shared_ptr<QTranslator> english;
};

AppLocalizations::AppLocalizations(std::shared_ptr<const Tables> tables)
    : tables_(std::move(tables)) {}

std::optional<AppLocalizations> AppLocalizations::load(const QString& localeName) {
    auto tables = std::make_shared<Tables>();
    tables->localeName = localeName;
    tables->own = loadTranslator(localeName);
    // For "en" both pointers share one translator; for "de", for example, pulvano_de and
    // pulvano_en are both loaded.
    tables->english = localeName == u"en" ? tables->own : loadTranslator(QStringLiteral("en"));
    if (!tables->own || !tables->english)
        return std::nullopt;
    return AppLocalizations(std::move(tables));
}

QStringList AppLocalizations::availableLocales() {
    QStringList names;
    const QStringList files =
        QDir(kResourceDir)
            .entryList({kFilePrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        names << file.mid(kFilePrefix.size()).chopped(3);
    return names;
}

const QStringList& AppLocalizations::keys() {
    // Each key in the header appears here once, whatever its kind, in the header's order; the
    // static list is built on the first call.
    static const QStringList all{
#define PV_L10N_TEXT(key) QStringLiteral(#key),
#define PV_L10N_PLURAL(key) QStringLiteral(#key),
#define PV_L10N_MESSAGE(key) QStringLiteral(#key),
#include "l10n/app_localizations_keys.h"
#undef PV_L10N_TEXT
#undef PV_L10N_PLURAL
#undef PV_L10N_MESSAGE
    };
    return all;
}

const QStringList& AppLocalizations::pluralKeys() {
    static const QStringList plural{
#define PV_L10N_TEXT(key)
#define PV_L10N_PLURAL(key) QStringLiteral(#key),
#define PV_L10N_MESSAGE(key)
#include "l10n/app_localizations_keys.h"
#undef PV_L10N_TEXT
#undef PV_L10N_PLURAL
#undef PV_L10N_MESSAGE
    };
    return plural;
}

const QStringList& AppLocalizations::messageKeys() {
    static const QStringList messages{
#define PV_L10N_TEXT(key)
#define PV_L10N_PLURAL(key)
#define PV_L10N_MESSAGE(key) QStringLiteral(#key),
#include "l10n/app_localizations_keys.h"
#undef PV_L10N_TEXT
#undef PV_L10N_PLURAL
#undef PV_L10N_MESSAGE
    };
    return messages;
}

QString AppLocalizations::localeName() const {
    return tables_->localeName;
}

bool AppLocalizations::contains(const QString& key) const {
    const QByteArray id = key.toUtf8();
    // A null result, not an empty one, means the key is absent, so a key translated to an empty
    // text still counts as present.
    return !tables_->own->translate(nullptr, id.constData(), nullptr, -1).isNull();
}

QString AppLocalizations::lookup(const QString& key, int count) const {
    const QByteArray id = key.toUtf8();
    // count picks the plural form inside the translator; -1 is passed for fixed texts.
    QString result = tables_->own->translate(nullptr, id.constData(), nullptr, count);
    if (result.isNull())
        result = tables_->english->translate(nullptr, id.constData(), nullptr, count);
    if (result.isNull()) {
        // Never show a key to the user; the table test keeps this from happening.
        qWarning("string table: no text for key %s", id.constData());
        // Returns a null string, so the caller shows nothing rather than the key.
        return QString();
    }
    return result;
}

QString AppLocalizations::text(const QString& key) const {
    return lookup(key, -1);
}

QString AppLocalizations::plural(const QString& key, int count) const {
    // %n is replaced by the plain decimal count; for example, count 3 and "%n minutes" give "3
    // minutes".
    return lookup(key, count).replace(QStringLiteral("%n"), QString::number(count));
}

QString AppLocalizations::planSummary(int increment, int stages, const QString& total) const {
    // %1 is the increment, %2 the number of stages and %3 the total.
    return text(QStringLiteral("planSummary"))
        .arg(QString::number(increment), QString::number(stages), total);
}

QString AppLocalizations::practiceStepIncrement(int increment) const {
    return text(QStringLiteral("practiceStepIncrement")).arg(QString::number(increment));
}

QString AppLocalizations::tunerStringsItem(int count) const {
    return text(QStringLiteral("tunerStringsItem")).arg(QString::number(count));
}

QString AppLocalizations::minutesValue(int minutes) const {
    return text(QStringLiteral("minutesValue")).arg(QString::number(minutes));
}

QTranslator* AppLocalizations::translator() const {
    return tables_->own.get();
}

QTranslator* AppLocalizations::englishTranslator() const {
    return tables_->english.get();
}

} // namespace pv
