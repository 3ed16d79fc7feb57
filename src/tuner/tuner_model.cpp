/*
 * Static tables and pure conversions for the tuner: instrument names and localized-string keys,
 * tunings per instrument grouped by string count, pluck synthesis parameters, and equal-tempered
 * pitch and note-name arithmetic. The tuning tables are function-local statics built on the first
 * call, so the references that tuningsByInstrument and tuningsFor hand out stay valid for the rest
 * of the program. tuningsFor searches the groups of tuningsByInstrument, and stringCounts lists
 * their counts in table order, so the first group is each instrument's default count. readoutText
 * joins noteName and freqOf.
 */
#include "tuner_model.h"

#include <cmath>

namespace pv {

QString instrumentName(TunerInstrument instrument) {
    switch (instrument) {
    case TunerInstrument::guitar:
        return QStringLiteral("guitar");
    case TunerInstrument::bass:
        return QStringLiteral("bass");
    case TunerInstrument::ukulele:
        return QStringLiteral("ukulele");
    }
    return {};
}

std::optional<TunerInstrument> instrumentFromName(const QString& name) {
    // Linear search by stored name with an exact, case-sensitive comparison, so any other spelling
    // gives nullopt and loadTunerSelection falls back to the guitar.
    for (TunerInstrument instrument : allInstruments)
        if (instrumentName(instrument) == name)
            return instrument;
    return std::nullopt;
}

QString instrumentLabelKey(TunerInstrument instrument) {
    switch (instrument) {
    case TunerInstrument::guitar:
        return QStringLiteral("instGuitar");
    case TunerInstrument::bass:
        return QStringLiteral("instBass");
    case TunerInstrument::ukulele:
        return QStringLiteral("instUkulele");
    }
    return {};
}

std::optional<QString> tuningLabelKey(const QString& label) {
    // Only the three reserved labels have keys; named tunings such as Drop D get nullopt and are
    // shown by their label.
    if (label == standardLabel)
        return QStringLiteral("tuningStandard");
    if (label == halfStepDownLabel)
        return QStringLiteral("tuningHalfStepDown");
    if (label == wholeStepDownLabel)
        return QStringLiteral("tuningWholeStepDown");
    return std::nullopt;
}

const QList<StringCountTunings>& tuningsByInstrument(TunerInstrument instrument) {
    static const QList<StringCountTunings> guitar = {
        {6,
         {{standardLabel, {64, 59, 55, 50, 45, 40}},
          {QStringLiteral("Drop D"), {64, 59, 55, 50, 45, 38}},
          {halfStepDownLabel, {63, 58, 54, 49, 44, 39}},
          {wholeStepDownLabel, {62, 57, 53, 48, 43, 38}},
          {QStringLiteral("Drop C"), {62, 57, 53, 48, 43, 36}},
          {QStringLiteral("Open G"), {62, 59, 55, 50, 43, 38}},
          {QStringLiteral("Open D"), {62, 57, 54, 50, 45, 38}},
          {QStringLiteral("DADGAD"), {62, 57, 55, 50, 45, 38}}}},
        {7,
         {{standardLabel, {64, 59, 55, 50, 45, 40, 35}},
          {QStringLiteral("Drop A"), {64, 59, 55, 50, 45, 40, 33}}}},
        {8,
         {{standardLabel, {64, 59, 55, 50, 45, 40, 35, 30}},
          {QStringLiteral("Drop E"), {64, 59, 55, 50, 45, 40, 35, 28}}}},
    };
    static const QList<StringCountTunings> bass = {
        {4,
         {{standardLabel, {43, 38, 33, 28}},
          {QStringLiteral("Drop D"), {43, 38, 33, 26}},
          {halfStepDownLabel, {42, 37, 32, 27}}}},
        {5, {{standardLabel, {43, 38, 33, 28, 23}}}},
    };
    static const QList<StringCountTunings> ukulele = {
        {4, {{standardLabel, {69, 64, 60, 67}}, {QStringLiteral("Low G"), {69, 64, 60, 55}}}},
    };
    // Guitar breaks out of the switch to the single return below, so any value other than bass or
    // ukulele yields the guitar table.
    switch (instrument) {
    case TunerInstrument::bass:
        return bass;
    case TunerInstrument::ukulele:
        return ukulele;
    case TunerInstrument::guitar:
        break;
    }
    return guitar;
}

QList<int> stringCounts(TunerInstrument instrument) {
    QList<int> counts;
    for (const auto& entry : tuningsByInstrument(instrument))
        counts.append(entry.count);
    return counts;
}

const QList<Tuning>& tuningsFor(TunerInstrument instrument, int count) {
    // A shared empty list lets the function return a reference even for a count the instrument
    // lacks; callers check the size before indexing.
    static const QList<Tuning> none;
    for (const auto& entry : tuningsByInstrument(instrument))
        if (entry.count == count)
            return entry.tunings;
    return none;
}

PluckParameters pluckParameters(TunerInstrument instrument) {
    switch (instrument) {
    case TunerInstrument::bass:
        return {5.0, 5.0, 0.32};
    case TunerInstrument::ukulele:
        return {2.8, 2.5, 0.42};
    case TunerInstrument::guitar:
        break;
    }
    // Guitar, and any other value: fields in the order seconds, decaySeconds, brightness, so a 4.2
    // s tone that decays to 1 % within 4.0 s.
    return {4.2, 4.0, 0.55};
}

double freqOf(int midiNote, double refHz) {
    // Twelve semitones per octave around MIDI 69: note 40 at 440 Hz gives 440 × 2^(−29/12) ≈ 82.4
    // Hz, and each semitone up multiplies by about 1.0595.
    return refHz * std::pow(2.0, (midiNote - 69) / 12.0);
}

QString noteName(int midiNote) {
    static const char* const names[] = {"C",  "C#", "D",  "D#", "E",  "F",
                                        "F#", "G",  "G#", "A",  "A#", "B"};
    // The double modulo keeps the pitch class in 0–11 even for negative notes, where % alone would
    // give a negative index.
    const int pitchClass = ((midiNote % 12) + 12) % 12;
    // Octave by integer division minus one: 54 has pitch class 6 and octave 54/12 − 1 = 3, so F#3.
    return QLatin1String(names[pitchClass]) + QString::number(midiNote / 12 - 1);
}

QString readoutText(int midiNote, double refHz) {
    return noteName(midiNote) + QStringLiteral(" · ") +
           QString::number(freqOf(midiNote, refHz), 'f', 1) + QStringLiteral(" Hz");
}

} // namespace pv
