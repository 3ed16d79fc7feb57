/*
 * Checks the tuner model's free functions against fixed expectations: note-to-frequency conversion
 * and readout text across reference pitches and octave boundaries, the shape of the tuning table
 * for each instrument and string count, and round trips between instruments, their stored names
 * and label keys. The slots share no state and can run in any order.
 */
#include "tuner/tuner_model.h"

#include <QTest>

using namespace pv;

class TestTunerModel : public QObject {
    Q_OBJECT
private slots:
    // Each expected hertz is the reference times 2^((note - 69) / 12); for low E that is 440 ×
    // 2^(-29/12) ≈ 82.4069.
    void pitches_data() {
        QTest::addColumn<int>("note");
        QTest::addColumn<int>("refHz");
        QTest::addColumn<double>("hertz");
        QTest::addColumn<QString>("readout");
        QTest::addRow("A4 is the reference") << 69 << 432 << 432.0 << "A4 · 432.0 Hz";
        QTest::addRow("low E") << 40 << 440 << 82.4069 << "E2 · 82.4 Hz";
        QTest::addRow("5-string bass B") << 23 << 440 << 30.8677 << "B0 · 30.9 Hz";
        QTest::addRow("middle C") << 60 << 440 << 261.6256 << "C4 · 261.6 Hz";
        QTest::addRow("sharp below middle C") << 54 << 440 << 184.9972 << "F#3 · 185.0 Hz";
        QTest::addRow("F#4") << 66 << 440 << 369.9944 << "F#4 · 370.0 Hz";
        QTest::addRow("G4 at 446") << 67 << 446 << 397.3408 << "G4 · 397.3 Hz";
        QTest::addRow("C0 octave boundary") << 12 << 440 << 16.3516 << "C0 · 16.4 Hz";
        // Notes 12 and 11 straddle an octave boundary, so the readout must be able to print a
        // negative octave.
        QTest::addRow("B-1 below it") << 11 << 440 << 15.4339 << "B-1 · 15.4 Hz";
    }
    void pitches() {
        QFETCH(int, note);
        QFETCH(int, refHz);
        QFETCH(double, hertz);
        QFETCH(QString, readout);
        // The tolerance matches the four decimals in the table.
        QVERIFY(qAbs(freqOf(note, refHz) - hertz) < 1e-4);
        QCOMPARE(readoutText(note, refHz), readout);
    }

    // Every tuning has one note per string, the first count is the default, and the
    // reserved labels are the only ones with a localized text.
    void tuningTable() {
        QCOMPARE(stringCounts(TunerInstrument::guitar), (QList<int>{6, 7, 8}));
        QCOMPARE(stringCounts(TunerInstrument::bass), (QList<int>{4, 5}));
        QCOMPARE(stringCounts(TunerInstrument::ukulele), (QList<int>{4}));
        int total = 0;
        for (TunerInstrument instrument : allInstruments) {
            for (const auto& [count, tunings] : tuningsByInstrument(instrument)) {
                QCOMPARE(tunings.first().label, standardLabel);
                for (const Tuning& t : tunings) {
                    QCOMPARE(t.midiNotes.size(), count);
                    ++total;
                }
            }
        }
        // This total covers every tuning of every instrument and count, so adding or removing one
        // changes it even if each list stays well formed.
        QCOMPARE(total, 18);
        QCOMPARE(tuningsFor(TunerInstrument::guitar, 6)[5].midiNotes[5], 38); // Open G
        // Notes run from the highest string to the lowest, as in DADGAD ending on 38.
        QCOMPARE(tuningsFor(TunerInstrument::guitar, 6)[7],
                 (Tuning{"DADGAD", {62, 57, 55, 50, 45, 38}}));
        QCOMPARE(tuningsFor(TunerInstrument::guitar, 8)[1].midiNotes.last(), 28);
        QCOMPARE(tuningsFor(TunerInstrument::bass, 4)[2],
                 (Tuning{halfStepDownLabel, {42, 37, 32, 27}}));
        QCOMPARE(tuningsFor(TunerInstrument::bass, 5)[0].midiNotes.last(), 23);
        QCOMPARE(tuningsFor(TunerInstrument::ukulele, 4)[1], (Tuning{"Low G", {69, 64, 60, 55}}));
        // A count the instrument does not offer yields an empty list.
        QVERIFY(tuningsFor(TunerInstrument::ukulele, 6).isEmpty());

        QCOMPARE(tuningLabelKey(wholeStepDownLabel), QStringLiteral("tuningWholeStepDown"));
        QCOMPARE(tuningLabelKey("Drop D"), std::nullopt);
    }

    void instrumentNames() {
        for (TunerInstrument instrument : allInstruments)
            QCOMPARE(instrumentFromName(instrumentName(instrument)), instrument);
        QCOMPARE(instrumentName(TunerInstrument::ukulele), QStringLiteral("ukulele"));
        // Name lookup is case-sensitive.
        QCOMPARE(instrumentFromName("Guitar"), std::nullopt);
        QCOMPARE(instrumentLabelKey(TunerInstrument::bass), QStringLiteral("instBass"));
    }
};

QTEST_GUILESS_MAIN(TestTunerModel)
#include "test_tuner_model.moc"
