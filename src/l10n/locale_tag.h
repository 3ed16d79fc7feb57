#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

namespace pv {

// A locale as the user chose it or as the system names it: a language, an optional
// script and an optional region, kept as written so that a stored tag survives a round trip.
struct LocaleTag {
    QString language;
    QString script;
    QString region;

    bool operator==(const LocaleTag&) const = default;

    // The parts joined by "-" in the order language, script, region ("zh-Hant", "pt-BR").
    QString toLanguageTag() const;
};

// "zh-Hant" → zh + Hant, "pt-BR" → pt + BR, "zh-Hant-TW" → zh + Hant (further parts are
// ignored). A second part of exactly four characters is a script, anything else a region.
LocaleTag parseTag(const QString& tag);

// Replaces a deprecated language code by its current one ("in" → "id", "iw" → "he", ...),
// lower-cased; other codes come back lower-cased.
QString normalizeLanguageCode(const QString& code);

// The locales that have a string table, in their fixed order: "de", "en", "es", "fr", "id",
// "it", "ja", "ko", "pt", "ru", "zh" (Simplified) and "zh_Hant" (Traditional).
const QStringList& supportedLocales();

// The first supported locale, used when nothing else matches.
inline constexpr const char* kFallbackLocale = "de";

// Whether some table serves this tag's (normalised) language.
bool isSupported(const LocaleTag& tag);

// The table that serves a tag: Chinese with script Hant → "zh_Hant" whatever the region,
// otherwise the normalised language alone ("pt-BR" → "pt", "zh-TW" → "zh"); an empty
// text for a language without a table.
QString tableLocaleFor(const LocaleTag& tag);

// The table for the user's preferences: the override when there is one, otherwise the
// system's preferred languages (BCP 47 names as QLocale::uiLanguages() gives them), each
// matched in turn against the supported locales, language and script first, then language
// alone. German when nothing matches.
QString resolveLocale(const std::optional<LocaleTag>& override, const QStringList& systemLanguages);

// The QLocale that stands for a table's locale ("zh_Hant" → Chinese, Traditional, Taiwan),
// for number formats and for finding the toolkit's own translations.
QLocale qlocaleFor(const QString& tableLocale);

} // namespace pv
