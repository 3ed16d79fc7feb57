#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace pv {

enum class TimeSignature {
    oneFour,
    twoFour,
    threeFour,
    fourFour,
    fiveFour,
    sixFour,
    sevenFour,
    twoTwo,
    threeTwo,
    threeEight,
    fiveEight,
    sixEight,
    sevenEight,
    nineEight,
    twelveEight,
};

enum class Subdivision {
    quarter,
    eighth,
    triplet,
    sixteenth,
    quintuplet,
    sextuplet,
    septuplet,
    thirtySecond,
};

enum class ClickTimbre { beepHigh, beepMid, beepLow, wood, tick };

// Accent levels of one beat.
namespace level {
constexpr int mute = 0;
constexpr int normal = 1;
constexpr int secondary = 2;
constexpr int accent = 3;
} // namespace level

using Levels = QList<int>;

inline constexpr std::array allTimeSignatures = {
    TimeSignature::oneFour,    TimeSignature::twoFour,   TimeSignature::threeFour,
    TimeSignature::fourFour,   TimeSignature::fiveFour,  TimeSignature::sixFour,
    TimeSignature::sevenFour,  TimeSignature::twoTwo,    TimeSignature::threeTwo,
    TimeSignature::threeEight, TimeSignature::fiveEight, TimeSignature::sixEight,
    TimeSignature::sevenEight, TimeSignature::nineEight, TimeSignature::twelveEight,
};
inline constexpr std::array allSubdivisions = {
    Subdivision::quarter,   Subdivision::eighth,       Subdivision::triplet,
    Subdivision::sixteenth, Subdivision::quintuplet,   Subdivision::sextuplet,
    Subdivision::septuplet, Subdivision::thirtySecond,
};
inline constexpr std::array allTimbres = {ClickTimbre::beepHigh, ClickTimbre::beepMid,
                                          ClickTimbre::beepLow, ClickTimbre::wood,
                                          ClickTimbre::tick};

// Time signatures.
QString memberName(TimeSignature ts);
QString label(TimeSignature ts);
int beats(TimeSignature ts);
QList<int> secondaryBeats(TimeSignature ts);
Levels defaultLevels(TimeSignature ts);

// Subdivisions.
QString memberName(Subdivision sub);
int pulses(Subdivision sub);
QString glyph(Subdivision sub);
// String-table key of the localized long name, e.g. "subEighth".
QString nameKey(Subdivision sub);
// Swing only makes sense with two or four pulses per beat.
bool swingApplies(Subdivision sub);

// Timbres.
QString memberName(ClickTimbre timbre);
QString labelKey(ClickTimbre timbre);

// Looks a stored member name up exactly; unknown or empty names give the fallback.
TimeSignature timeSignatureByName(const QString& name, TimeSignature fallback);
Subdivision subdivisionByName(const QString& name, Subdivision fallback);
ClickTimbre timbreByName(const QString& name, ClickTimbre fallback);
std::optional<TimeSignature> timeSignatureByName(const QString& name);
std::optional<Subdivision> subdivisionByName(const QString& name);
std::optional<ClickTimbre> timbreByName(const QString& name);

// 3 -> 2 -> 1 -> 0 -> 3.
int cycleLevel(int level);

// Stored level lists: a JSON array of numbers. Entries are truncated toward zero and
// limited to 0..3; a list of the wrong length, or anything that is not such an array,
// gives the time signature's defaults.
Levels decodeLevels(const QJsonValue& stored, TimeSignature ts);
QJsonValue encodeLevels(const Levels& levels);

} // namespace pv
