#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QTranslator;

namespace pv {

// The string table of one locale. Texts come from the compiled translation of that locale,
// with the English table beneath it, so that a text the locale lacks never shows its key.
// LocaleController installs the same translators application-wide, which is how QML
// (qsTrId) and plain qtTrId calls read the very same table.
//
// Parameters: a plural message takes its count as %n; other messages number their
// parameters %1, %2, ... in the order the typed accessor lists them.
class AppLocalizations {
public:
    // The table of a supported locale ("de", ..., "zh_Hant"), or nothing when no
    // translation of that locale is compiled in.
    static std::optional<AppLocalizations> load(const QString& localeName);

    // Locales whose translations are compiled in, sorted by name.
    static QStringList availableLocales();

    // Every key of the table, in the order of the English table; plural messages, and
    // messages with positional parameters, as their own lists.
    static const QStringList& keys();
    static const QStringList& pluralKeys();
    static const QStringList& messageKeys();

    // The canonical locale name of this table ("de", "zh_Hant"), which picks its plural rules.
    QString localeName() const;

    // Whether this locale's own translation holds the key (without the English beneath).
    bool contains(const QString& key) const;

    // A fixed text, or a message before its parameters are filled in.
    QString text(const QString& key) const;
    // A plural message for a count: the form the locale's plural rules choose, %n filled in.
    QString plural(const QString& key, int count) const;

#define PV_L10N_TEXT(key)                                                                          \
    QString key() const {                                                                          \
        return text(QStringLiteral(#key));                                                         \
    }
#define PV_L10N_PLURAL(key)                                                                        \
    QString key(int count) const {                                                                 \
        return plural(QStringLiteral(#key), count);                                                \
    }
#define PV_L10N_MESSAGE(key)
#include "l10n/app_localizations_keys.h"
#undef PV_L10N_TEXT
#undef PV_L10N_PLURAL
#undef PV_L10N_MESSAGE

    // total: the plan's duration as m:ss.
    QString planSummary(int increment, int stages, const QString& total) const;
    QString practiceStepIncrement(int increment) const;
    QString tunerStringsItem(int count) const;
    QString minutesValue(int minutes) const;

    // The translators behind this table: the locale's own and the English one beneath
    // (the same object for English).
    QTranslator* translator() const;
    QTranslator* englishTranslator() const;

private:
    struct Tables;
    explicit AppLocalizations(std::shared_ptr<const Tables> tables);
    QString lookup(const QString& key, int count) const;

    std::shared_ptr<const Tables> tables_;
};

} // namespace pv
