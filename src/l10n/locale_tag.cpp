/*
 * Maps locale tags from the user or the system onto the fixed set of compiled string tables.
 * parseTag and toLanguageTag convert between tag text and LocaleTag, and normalizeLanguageCode
 * lower-cases a code and replaces deprecated codes. tableLocaleFor matches on language alone, with
 * Chinese in the Hant script as the only script case, while matchOne first looks for a table with
 * the same language and script. resolveLocale applies these to the override, or else to the
 * system's preferences in order, and falls back to kFallbackLocale; qlocaleFor turns the chosen
 * table name back into a QLocale.
 */
#include "l10n/locale_tag.h"

#include <QHash>

namespace pv {

QString LocaleTag::toLanguageTag() const {
    QStringList parts{language};
    if (!script.isEmpty())
        parts << script;
    if (!region.isEmpty())
        parts << region;
    // Empty parts are left out, so zh + Hant gives "zh-Hant", not "zh-Hant-".
    return parts.join(u'-');
}

LocaleTag parseTag(const QString& tag) {
    const QStringList parts = tag.split(u'-');
    LocaleTag result;
    // split returns at least one element even for an empty text, so an empty tag gives an empty
    // language.
    result.language = parts.first();
    if (parts.size() >= 2) {
        // For example, "Hant" has four characters and becomes the script, while "BR" becomes the
        // region.
        if (parts[1].size() == 4)
            result.script = parts[1];
        else
            result.region = parts[1];
    }
    return result;
}

namespace {

// Deprecated language subtags of the IANA language-subtag registry with their preferred
// values; systems and old settings still report some of them ("in" for Indonesian).
// Norwegian's macrolanguage code "no" goes to Bokmål, which is what systems mean by it.
const QHash<QString, QString>& deprecatedLanguageCodes() {
    static const QHash<QString, QString> codes{
        {"in", "id"},   {"iw", "he"},   {"ji", "yi"},   {"jw", "jv"},   {"mo", "ro"},
        {"no", "nb"},   {"aam", "aas"}, {"adp", "dz"},  {"aue", "ktz"}, {"ayx", "nun"},
        {"bgm", "bcg"}, {"bjd", "drl"}, {"ccq", "rki"}, {"cjr", "mom"}, {"cka", "cmr"},
        {"cmk", "xch"}, {"coy", "pij"}, {"cqu", "quh"}, {"drh", "khk"}, {"drw", "prs"},
        {"gav", "dev"}, {"gfx", "vaj"}, {"ggn", "gvr"}, {"gti", "nyc"}, {"guv", "duz"},
        {"hrr", "jal"}, {"ibi", "opa"}, {"ilw", "gal"}, {"jeg", "oyb"}, {"kgc", "tdf"},
        {"kgh", "kml"}, {"koj", "kwv"}, {"krm", "bmf"}, {"ktr", "dtp"}, {"kvs", "gdj"},
        {"kwq", "yam"}, {"kxe", "tvd"}, {"kzj", "dtp"}, {"kzt", "dtp"}, {"lii", "raq"},
        {"lmm", "rmx"}, {"meg", "cir"}, {"mst", "mry"}, {"mwj", "vaj"}, {"myt", "mry"},
        {"nad", "xny"}, {"ncp", "kdz"}, {"nnx", "ngv"}, {"nts", "pij"}, {"oun", "vaj"},
        {"pcr", "adx"}, {"pmc", "huw"}, {"pmu", "phr"}, {"ppa", "bfy"}, {"ppr", "lcq"},
        {"pry", "prt"}, {"puz", "pub"}, {"sca", "hle"}, {"skk", "oyb"}, {"tdu", "dtp"},
        {"thc", "tpo"}, {"thx", "oyb"}, {"tie", "ras"}, {"tkk", "twm"}, {"tlw", "weo"},
        {"tmp", "tyj"}, {"tne", "kak"}, {"tnf", "prs"}, {"tsf", "taj"}, {"uok", "ema"},
        {"xba", "cax"}, {"xia", "acn"}, {"xkh", "waw"}, {"xsj", "suj"}, {"ybd", "rki"},
        {"yma", "lrr"}, {"ymt", "mtm"}, {"yos", "zom"}, {"yuu", "yug"},
    };
    return codes;
}

struct Supported {
    QString name;     // table locale
    QString language; // language code
    QString script;   // empty, or the script the table is written in
};

const QList<Supported>& supported() {
    // Order matters: tableLocaleFor takes the first entry of a language, so "zh" must come before
    // "zh_Hant".
    static const QList<Supported> list{
        {"de", "de", {}}, {"en", "en", {}}, {"es", "es", {}}, {"fr", "fr", {}},
        {"id", "id", {}}, {"it", "it", {}}, {"ja", "ja", {}}, {"ko", "ko", {}},
        {"pt", "pt", {}}, {"ru", "ru", {}}, {"zh", "zh", {}}, {"zh_Hant", "zh", "Hant"},
    };
    return list;
}

} // namespace

QString normalizeLanguageCode(const QString& code) {
    const QString lower = code.toLower();
    // For example, "IN" is lower-cased to "in" and mapped to "id", while an unlisted "FR" comes
    // back as "fr".
    return deprecatedLanguageCodes().value(lower, lower);
}

const QStringList& supportedLocales() {
    static const QStringList names = [] {
        QStringList n;
        for (const Supported& s : supported())
            n << s.name;
        return n;
    }();
    return names;
}

bool isSupported(const LocaleTag& tag) {
    return !tableLocaleFor(tag).isEmpty();
}

QString tableLocaleFor(const LocaleTag& tag) {
    const QString language = normalizeLanguageCode(tag.language);
    // The script is compared case-insensitively, so "zh-hant" also selects "zh_Hant"; the region
    // plays no part.
    if (language == u"zh" && tag.script.compare(u"Hant", Qt::CaseInsensitive) == 0)
        return QStringLiteral("zh_Hant");
    for (const Supported& s : supported())
        if (s.language == language)
            return s.name; // the first table of the language is the one without a script
    return {};
}

namespace {

QString matchOne(const LocaleTag& tag) {
    const QString language = normalizeLanguageCode(tag.language);
    for (const Supported& s : supported())
        if (s.language == language && s.script.compare(tag.script, Qt::CaseInsensitive) == 0)
            return s.name;
    return tableLocaleFor(tag);
}

} // namespace

QString resolveLocale(const std::optional<LocaleTag>& override,
                      const QStringList& systemLanguages) {
    // An override that matches no table does not fall back to the system languages; the loop below
    // runs only when there is no override.
    if (override)
        if (const QString match = matchOne(*override); !match.isEmpty())
            return match;
    if (!override) {
        QList<LocaleTag> preferred;
        for (QString name : systemLanguages)
            // Some systems write POSIX names (zh_TW); the parts are the same.
            preferred << parseTag(name.replace(u'_', u'-'));
        for (qsizetype i = 0; i < preferred.size(); ++i) {
            const QString match = matchOne(preferred[i]);
            if (match.isEmpty())
                continue;
            // A language-only match gives way to a later preference of the same language
            // that names its script: a Taiwanese desktop lists "zh-TW" before
            // "zh-Hant-TW" and reads Traditional Chinese.
            const QString language = normalizeLanguageCode(preferred[i].language);
            if (preferred[i].script.isEmpty()) {
                // Tracing ["zh-TW", "zh-Hant-TW"]: "zh-TW" matches "zh" with no script, then the
                // later "zh-Hant-TW" gives "zh_Hant", which differs from "zh" and wins.
                for (qsizetype j = i + 1; j < preferred.size(); ++j) {
                    if (normalizeLanguageCode(preferred[j].language) != language ||
                        preferred[j].script.isEmpty())
                        continue;
                    if (const QString scripted = tableLocaleFor(preferred[j]);
                        !scripted.isEmpty() && scripted != match)
                        return scripted;
                }
            }
            // With no later scripted preference, the first preference that has a table wins;
            // preferences without a table are skipped.
            return match;
        }
    }
    // Reached when neither the override nor any system language matched a table.
    return QString::fromLatin1(kFallbackLocale);
}

QLocale qlocaleFor(const QString& tableLocale) {
    // The two Chinese tables need an explicit script and country; every other table name is a
    // plain language code that QLocale parses.
    if (tableLocale == u"zh_Hant")
        return QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan);
    if (tableLocale == u"zh")
        return QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China);
    return QLocale(tableLocale);
}

} // namespace pv
