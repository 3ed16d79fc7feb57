#pragma once

#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace pv {

enum class TunerInstrument { guitar, bass, ukulele };

constexpr std::array<TunerInstrument, 3> allInstruments = {
    TunerInstrument::guitar, TunerInstrument::bass, TunerInstrument::ukulele};

// The stored name: "guitar", "bass" or "ukulele".
QString instrumentName(TunerInstrument instrument);
std::optional<TunerInstrument> instrumentFromName(const QString& name);
// Localized-string key of the instrument's label: instGuitar, instBass, instUkulele.
QString instrumentLabelKey(TunerInstrument instrument);

// One tuning: its label and one MIDI note per string, string 1 (the highest on guitar and
// bass, the A string on ukulele) first.
struct Tuning {
    QString label;
    QList<int> midiNotes;

    bool operator==(const Tuning&) const = default;
};

// Labels with a localized display text; every other label shows as it stands.
inline const QString standardLabel = QStringLiteral("__std__");
inline const QString halfStepDownLabel = QStringLiteral("__halfdown__");
inline const QString wholeStepDownLabel = QStringLiteral("__fulldown__");
// tuningStandard, tuningHalfStepDown or tuningWholeStepDown for a reserved label.
std::optional<QString> tuningLabelKey(const QString& label);

struct StringCountTunings {
    int count;
    QList<Tuning> tunings; // index 0 is the default
};

// The tunings of an instrument, by string count in the order of the choices; the first
// count is the instrument's default.
const QList<StringCountTunings>& tuningsByInstrument(TunerInstrument instrument);
QList<int> stringCounts(TunerInstrument instrument);
// Empty for a count the instrument does not have.
const QList<Tuning>& tuningsFor(TunerInstrument instrument, int count);

struct PluckParameters {
    double seconds;      // length of one tone
    double decaySeconds; // until the string has decayed to 1 %
    double brightness;   // excitation low-pass coefficient
};
PluckParameters pluckParameters(TunerInstrument instrument);

// Concert pitches offered for A4, in hertz.
constexpr std::array<int, 12> refPitchChoices = {432, 434, 436, 438, 439, 440,
                                                 441, 442, 443, 444, 445, 446};
constexpr int defaultRefHz = 440;

// Equal temperament around A4 = `refHz`.
double freqOf(int midiNote, double refHz);
// Sharps only: 40 → E2, 54 → F#3, 69 → A4.
QString noteName(int midiNote);
// "E2 · 82.4 Hz".
QString readoutText(int midiNote, double refHz);

} // namespace pv
