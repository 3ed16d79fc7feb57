/*
 * Maps TimeSignature, Subdivision and ClickTimbre values to member names, labels, string-table
 * keys and beat or pulse counts through one static table per enum, indexed by the enum's integer
 * value, so each table's rows must follow the enum's declaration order. The name lookups turn a
 * stored member name back into the enum. Per-beat accent levels, ints from 0 to 3, get their
 * defaults from the table and are checked when decoded.
 */
#include "meter.h"

#include <QJsonArray>
#include <algorithm>
#include <cmath>

namespace pv {

namespace {

struct TimeSignatureInfo {
    const char* member;
    const char* label;
    int beats;
    // Zero-based beats that default to level::secondary, e.g. 12/8 marks beats 3, 6 and 9; each
    // index must stay below beats, since defaultLevels writes to it directly.
    std::initializer_list<int> secondary;
};

const TimeSignatureInfo& info(TimeSignature ts) {
    static const TimeSignatureInfo table[] = {
        {"oneFour", "1/4", 1, {}},
        {"twoFour", "2/4", 2, {}},
        {"threeFour", "3/4", 3, {}},
        {"fourFour", "4/4", 4, {2}},
        {"fiveFour", "5/4", 5, {3}},
        {"sixFour", "6/4", 6, {3}},
        {"sevenFour", "7/4", 7, {4}},
        {"twoTwo", "2/2", 2, {}},
        {"threeTwo", "3/2", 3, {}},
        {"threeEight", "3/8", 3, {}},
        {"fiveEight", "5/8", 5, {3}},
        {"sixEight", "6/8", 6, {3}},
        {"sevenEight", "7/8", 7, {3, 5}},
        {"nineEight", "9/8", 9, {3, 6}},
        {"twelveEight", "12/8", 12, {3, 6, 9}},
    };
    return table[int(ts)];
}

struct SubdivisionInfo {
    const char* member;
    int pulses;
    const char16_t* glyph;
    const char* nameKey;
};

const SubdivisionInfo& info(Subdivision sub) {
    static const SubdivisionInfo table[] = {
        {"quarter", 1, u"\u2669", "subQuarter"},
        {"eighth", 2, u"\u266B", "subEighth"},
        {"triplet", 3, u"\u266A\u00B3", "subTriplet"},
        {"sixteenth", 4, u"\u266C", "subSixteenth"},
        {"quintuplet", 5, u"\u266A\u2075", "subQuintuplet"},
        {"sextuplet", 6, u"\u266A\u2076", "subSextuplet"},
        {"septuplet", 7, u"\u266A\u2077", "subSeptuplet"},
        {"thirtySecond", 8, u"\u266C\u266C", "subThirtySecond"},
    };
    return table[int(sub)];
}

struct TimbreInfo {
    const char* member;
    const char* labelKey;
};

const TimbreInfo& info(ClickTimbre timbre) {
    static const TimbreInfo table[] = {
        {"beepHigh", "timbreBeepHigh"}, {"beepMid", "timbreBeepMid"}, {"beepLow", "timbreBeepLow"},
        {"wood", "timbreWood"},         {"tick", "timbreTick"},
    };
    return table[int(timbre)];
}

// Compares exactly and case-sensitively against memberName and returns the first match; the all*
// arrays in the header decide which values can be found at all.
template <typename Enum, std::size_t N>
std::optional<Enum> byName(const std::array<Enum, N>& all, const QString& name) {
    for (Enum e : all)
        if (memberName(e) == name)
            return e;
    return std::nullopt;
}

} // namespace

QString memberName(TimeSignature ts) {
    return QString::fromLatin1(info(ts).member);
}
QString label(TimeSignature ts) {
    return QString::fromLatin1(info(ts).label);
}
int beats(TimeSignature ts) {
    return info(ts).beats;
}
QList<int> secondaryBeats(TimeSignature ts) {
    return QList<int>(info(ts).secondary);
}

// Example: sevenEight has 7 beats and secondary {3, 5}, giving [3, 1, 1, 2, 1, 2, 1]; a signature
// with no secondary beats, such as 3/4, gives [3, 1, 1].
Levels defaultLevels(TimeSignature ts) {
    Levels levels(beats(ts), level::normal);
    levels[0] = level::accent;
    for (int b : info(ts).secondary)
        levels[b] = level::secondary;
    return levels;
}

QString memberName(Subdivision sub) {
    return QString::fromLatin1(info(sub).member);
}
int pulses(Subdivision sub) {
    return info(sub).pulses;
}
QString glyph(Subdivision sub) {
    return QString::fromUtf16(info(sub).glyph);
}
QString nameKey(Subdivision sub) {
    return QString::fromLatin1(info(sub).nameKey);
}
// Only eighth (2 pulses) and sixteenth (4 pulses) pass; quarter, triplet and the other tuplets are
// refused.
bool swingApplies(Subdivision sub) {
    return pulses(sub) == 2 || pulses(sub) == 4;
}

QString memberName(ClickTimbre timbre) {
    return QString::fromLatin1(info(timbre).member);
}
QString labelKey(ClickTimbre timbre) {
    return QString::fromLatin1(info(timbre).labelKey);
}

std::optional<TimeSignature> timeSignatureByName(const QString& name) {
    return byName(allTimeSignatures, name);
}
std::optional<Subdivision> subdivisionByName(const QString& name) {
    return byName(allSubdivisions, name);
}
std::optional<ClickTimbre> timbreByName(const QString& name) {
    return byName(allTimbres, name);
}

TimeSignature timeSignatureByName(const QString& name, TimeSignature fallback) {
    return timeSignatureByName(name).value_or(fallback);
}
Subdivision subdivisionByName(const QString& name, Subdivision fallback) {
    return subdivisionByName(name).value_or(fallback);
}
ClickTimbre timbreByName(const QString& name, ClickTimbre fallback) {
    return timbreByName(name).value_or(fallback);
}

// Every value but mute goes down by one without a range check, so an out-of-range 5 gives 4 and -1
// gives -2.
int cycleLevel(int lvl) {
    return lvl == level::mute ? level::accent : lvl - 1;
}

Levels decodeLevels(const QJsonValue& stored, TimeSignature ts) {
    if (!stored.isArray())
        return defaultLevels(ts);
    const QJsonArray array = stored.toArray();
    if (array.size() != beats(ts))
        return defaultLevels(ts);
    Levels levels;
    levels.reserve(array.size());
    for (const QJsonValue& v : array) {
        // NaN, infinities and any non-number entry reject the whole list; for 3/4, [3.7, -1, 2]
        // gives [3, 0, 2] but [1, "2", 1] gives [3, 1, 1].
        if (!v.isDouble() || !std::isfinite(v.toDouble()))
            return defaultLevels(ts);
        const double truncated = std::trunc(v.toDouble());
        levels.append(int(std::clamp(truncated, 0.0, 3.0)));
    }
    return levels;
}

// Writes each value as it is, with no clamping or length check; those happen only when
// decodeLevels reads the list back.
QJsonValue encodeLevels(const Levels& levels) {
    QJsonArray array;
    for (int l : levels)
        array.append(l);
    return array;
}

} // namespace pv
