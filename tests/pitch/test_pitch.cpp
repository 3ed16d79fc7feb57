#include "pitch/fft.h"
#include "pitch_tones.h"
#include "rendered_notes.h"

#include <QTemporaryDir>
#include <QTest>

using namespace pv;
using namespace pv::tones;

Q_DECLARE_METATYPE(pv::tones::Kind)
Q_DECLARE_METATYPE(pv::TunerInstrument)
Q_DECLARE_METATYPE(pv::rendered::Program)

namespace {

constexpr int window = 8192;

std::vector<float> silence(double seconds) {
    return std::vector<float>(size_t(std::lround(seconds * pitchSampleRate)), 0.0f);
}

void append(std::vector<float>& to, const std::vector<float>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

PitchEstimate heard(double hz) {
    return {hz, 0.98, 0.1};
}

// The sampled notes the tests listen to, rendered together once per run.
const std::vector<rendered::Note> renderedNotes = {
    {rendered::Program::bass, 28, 0},            // low E
    {rendered::Program::acousticGuitar, 64, 10}, // high E, 10 cents sharp
    {rendered::Program::violin, 69, -25},        // A4, a quarter of a semitone flat
};

} // namespace

class TestPitch : public QObject {
    Q_OBJECT
private slots:
    // The transform against the direct sum, forward and back.
    void fftMatchesTheDirectSum_data() {
        QTest::addColumn<int>("size");
        QTest::addRow("2") << 2;
        QTest::addRow("16") << 16;
        QTest::addRow("1024") << 1024;
    }
    void fftMatchesTheDirectSum() {
        QFETCH(int, size);
        std::mt19937 engine(size);
        std::uniform_real_distribution<double> u(-1, 1);
        std::vector<std::complex<double>> x(static_cast<size_t>(size));
        for (auto& v : x)
            v = {u(engine), u(engine)};
        auto y = x;
        Fft(size).forward(y);
        for (int k = 0; k < size; k += std::max(1, size / 16)) {
            std::complex<double> sum;
            for (int n = 0; n < size; ++n)
                sum += x[size_t(n)] * std::polar(1.0, -2 * M_PI * double(k) * n / size);
            QVERIFY2(std::abs(sum - y[size_t(k)]) < 1e-9 * size, qPrintable(QString::number(k)));
        }
        Fft(size).inverse(y);
        for (int n = 0; n < size; ++n)
            QVERIFY(std::abs(y[size_t(n)] - x[size_t(n)]) < 1e-12);

        // The real transform of the real parts: the same spectrum's first half, and back.
        if (size < 4)
            return;
        std::vector<double> real(x.size());
        for (size_t n = 0; n < x.size(); ++n)
            real[n] = x[n].real();
        std::vector<std::complex<double>> full(real.begin(), real.end());
        Fft(size).forward(full);
        std::vector<std::complex<double>> half(size_t(size / 2 + 1));
        RealFft transform(size);
        transform.forward(real, half);
        for (int k = 0; k <= size / 2; ++k)
            QVERIFY2(std::abs(half[size_t(k)] - full[size_t(k)]) < 1e-9 * size,
                     qPrintable(QString::number(k)));
        std::vector<double> back(real.size());
        transform.inverse(half, back);
        for (size_t n = 0; n < real.size(); ++n)
            QVERIFY(std::abs(back[n] - real[n]) < 1e-12);
    }

    // Every fresh reading of tones across the range, pooled per kind of tone: the median and
    // the 95th percentile of the error, no octave errors, and no tone gross on its own.
    void accuracy_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<double>("snrDb"); // 0: no noise
        for (Kind kind : {Kind::sine, Kind::weakFundamental, Kind::missingFundamental, Kind::pluck})
            for (double snr : {0.0, 20.0})
                QTest::addRow("%s, %s", kindName(kind), snr > 0 ? "20 dB SNR" : "clean")
                    << kind << snr;
    }
    void accuracy() {
        QFETCH(Kind, kind);
        QFETCH(double, snrDb);
        Errors all;
        unsigned seed = 1;
        auto measure = [&](std::vector<float> s, double hz) {
            if (snrDb > 0)
                addNoise(s, snrDb, seed++);
            Errors one;
            collect(one, track(s), hz, 0, std::int64_t(s.size()), window);
            QVERIFY2(!one.cents.empty() && quantile(one.cents, 1.0) < 5,
                     qPrintable(QStringLiteral("%1 Hz").arg(hz)));
            QCOMPARE(one.octaveErrors, 0);
            all.cents.insert(all.cents.end(), one.cents.begin(), one.cents.end());
        };
        if (kind == Kind::pluck) {
            for (const TunedString& string : everyString()) {
                const double hz = freqOf(string.midiNote, defaultRefHz);
                measure(pluck(string.instrument, hz), hz);
            }
        } else {
            for (double hz : toneGrid)
                measure(harmonic(kind, hz, 1.5), hz);
        }
        const double median = quantile(all.cents, 0.5);
        const double p95 = quantile(all.cents, 0.95);
        QVERIFY2(median <= 0.5 && p95 <= 1.0,
                 qPrintable(QStringLiteral("median %1, p95 %2 cents").arg(median).arg(p95)));
    }

    // A plucked string shows its own note from the attack until the display clears, noise or
    // not: the partials of a dying string never win, and the hold keeps the right pitch.
    void pluckKeepsItsOctave_data() {
        QTest::addColumn<TunerInstrument>("instrument");
        QTest::addColumn<int>("note");
        QTest::addColumn<double>("snrDb");
        for (const TunedString& string : everyString())
            for (double snr : {0.0, 20.0})
                QTest::addRow("%s %s%s", qPrintable(instrumentName(string.instrument)),
                              qPrintable(noteName(string.midiNote)), snr > 0 ? ", noise" : "")
                    << string.instrument << string.midiNote << snr;
    }
    void pluckKeepsItsOctave() {
        QFETCH(TunerInstrument, instrument);
        QFETCH(int, note);
        QFETCH(double, snrDb);
        const double hz = freqOf(note, defaultRefHz);
        std::vector<float> s = pluck(instrument, hz);
        append(s, silence(1.5));
        if (snrDb > 0)
            addNoise(s, snrDb, unsigned(note));
        int shown = 0;
        for (const PitchReading& r : track(s)) {
            if (!r.hz)
                continue;
            ++shown;
            QVERIFY2(std::abs(centsOff(*r.hz, hz)) < 50,
                     qPrintable(QStringLiteral("%1 Hz at %2 s").arg(*r.hz).arg(r.seconds())));
        }
        QVERIFY(shown > 20);
    }

    // The first reading comes within 100 ms of the note's start, wherever the start falls
    // between two hops, and it is already the right note.
    void firstReadingWithin100ms_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<double>("hz");
        QTest::addColumn<int>("offset"); // of the onset against the hop grid
        QTest::addColumn<double>("snrDb");
        for (double hz : {30.87, 82.41, 440.0, 1400.0})
            for (int offset : {0, 1, 700})
                QTest::addRow("pluck %g Hz, +%d", hz, offset) << Kind::pluck << hz << offset << 0.0;
        QTest::addRow("pluck 30.87 Hz in noise") << Kind::pluck << 30.87 << 1000 << 20.0;
        QTest::addRow("missing fundamental 30.87 Hz")
            << Kind::missingFundamental << 30.87 << 1023 << 0.0;
        QTest::addRow("sine 1400 Hz in noise") << Kind::sine << 1400.0 << 333 << 20.0;
    }
    void firstReadingWithin100ms() {
        QFETCH(Kind, kind);
        QFETCH(double, hz);
        QFETCH(int, offset);
        QFETCH(double, snrDb);
        std::vector<float> s = silence(0.5);
        s.resize(s.size() + size_t(offset), 0.0f);
        const auto onset = std::int64_t(s.size());
        append(s, kind == Kind::pluck ? pluck(TunerInstrument::bass, hz) : harmonic(kind, hz, 1));
        if (snrDb > 0) {
            // Noise from the start, at the level the note will have.
            std::vector<float> note(s.begin() + onset, s.end());
            const double level = rms(note, 0, size_t(pitchSampleRate)) * std::pow(10, -snrDb / 20);
            const auto n = noise(level, double(s.size()) / pitchSampleRate, 5);
            for (size_t i = 0; i < s.size(); ++i)
                s[i] += n[i];
        }
        const auto readings = track(s, 256);
        const auto first = std::find_if(readings.begin(), readings.end(),
                                        [](const PitchReading& r) { return r.hz.has_value(); });
        QVERIFY(first != readings.end());
        QVERIFY2(first->sampleTime > onset, "a reading before the note");
        QVERIFY2(first->sampleTime - onset <= pitchSampleRate / 10,
                 qPrintable(QStringLiteral("%1 ms").arg((first->sampleTime - onset) / 44.1)));
        QVERIFY(std::abs(centsOff(*first->hz, hz)) < 10);
    }

    // When the note stops, its pitch stays on show, marked as held, for one second after the
    // last fresh reading; then the display clears and stays clear.
    void holdThenClear_data() {
        QTest::addColumn<double>("noiseAfter"); // RMS of the room after the note
        QTest::addRow("silence") << 0.0;
        QTest::addRow("room noise") << 0.01;
    }
    void holdThenClear() {
        QFETCH(double, noiseAfter);
        const double hz = 196.0;
        std::vector<float> s = harmonic(Kind::weakFundamental, hz, 1.0);
        const auto stop = std::int64_t(s.size());
        append(s, noiseAfter > 0 ? noise(noiseAfter, 3, 9) : silence(3));
        const auto readings = track(s);

        std::int64_t lastFresh = -1;
        for (const PitchReading& r : readings)
            if (r.hz && !r.held)
                lastFresh = r.sampleTime;
        QVERIFY(lastFresh > stop - 2048 && lastFresh < stop + window);
        for (const PitchReading& r : readings) {
            if (r.sampleTime <= lastFresh)
                continue;
            if (r.sampleTime - lastFresh <= pitchSampleRate) {
                QVERIFY2(r.hz && r.held, qPrintable(QString::number(r.seconds())));
                QVERIFY(std::abs(centsOff(*r.hz, hz)) < 1);
            } else {
                QVERIFY2(!r.hz && !r.held, qPrintable(QString::number(r.seconds())));
            }
        }
        QVERIFY(readings.back().sampleTime - lastFresh > pitchSampleRate);
    }

    // Nothing periodic, or too quiet to matter: never a pitch.
    void noPitchFromSilenceOrNoise_data() {
        QTest::addColumn<double>("noiseRms");
        QTest::addColumn<double>("sineHz"); // a tone under the noise, 0 for none
        QTest::addColumn<double>("sineAmplitude");
        QTest::addRow("silence") << 0.0 << 0.0 << 0.0;
        QTest::addRow("loud noise") << 0.3 << 0.0 << 0.0;
        QTest::addRow("quiet noise") << 0.003 << 0.0 << 0.0;
        QTest::addRow("tone under -60 dBFS") << 0.0 << 440.0 << 0.001;
        QTest::addRow("tone 10 dB under noise") << 0.1 << 110.0 << 0.045;
        QTest::addRow("tone above the range") << 0.0 << 2500.0 << 0.5;
    }
    void noPitchFromSilenceOrNoise() {
        QFETCH(double, noiseRms);
        QFETCH(double, sineHz);
        QFETCH(double, sineAmplitude);
        std::vector<float> s = noiseRms > 0 ? noise(noiseRms, 3, 3) : silence(3);
        if (sineHz > 0) {
            const auto tone = harmonic(Kind::sine, sineHz, 3);
            for (size_t i = 0; i < s.size(); ++i)
                s[i] += float(tone[i] * sineAmplitude / 0.5);
        }
        const auto readings = track(s);
        QCOMPARE(readings.size(), s.size() / 1024);
        for (const PitchReading& r : readings)
            QVERIFY2(!r.hz,
                     qPrintable(QStringLiteral("%1 Hz at %2 s").arg(*r.hz).arg(r.seconds())));
    }

    // The stage after the detector, fed estimates directly: a jump by a partial's interval
    // needs three agreeing hops, and a jump up by one also a sound that grows louder (a note
    // struck); without that the upper partial is read as the note on show. Anything else is
    // shown at once.
    void jumpsNeedConfirmation_data() {
        QTest::addColumn<QList<double>>("estimates"); // hz per hop, 0 for no pitch
        QTest::addColumn<QList<double>>("levels");    // RMS per hop; none: steady at 0.1
        QTest::addColumn<QList<double>>("shown");     // hz on show after each, 0 for none
        QTest::addColumn<int>("holdHops");
        QTest::addColumn<QList<double>>("weights"); // worth per hop; none: whole windows
        const QList<double> steady;
        const QList<double> whole;
        const QList<double> struckAgain{0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4};
        QTest::addRow("one octave slip is held over")
            << QList<double>{100, 200, 100} << struckAgain << QList<double>{100, 100, 100} << 10 << whole;
        QTest::addRow("a twelfth slip, twice") << QList<double>{100, 300, 300, 100} << struckAgain
                                               << QList<double>{100, 100, 100, 100} << 10 << whole;
        QTest::addRow("a real octave after three hops")
            << QList<double>{100, 200, 200, 200, 200} << struckAgain
            << QList<double>{100, 100, 100, 200, 200} << 10 << whole;
        QTest::addRow("slips that disagree never win")
            << QList<double>{100, 200, 50, 200, 50, 200} << struckAgain
            << QList<double>{100, 100, 100, 100, 100, 100} << 10 << whole;
        QTest::addRow("a gap breaks the run")
            << QList<double>{100, 200, 200, 0, 200, 200, 200} << struckAgain
            << QList<double>{100, 100, 100, 100, 100, 100, 200} << 10 << whole;
        QTest::addRow("a new note at once")
            << QList<double>{100, 150} << steady << QList<double>{100, 150} << 10 << whole;
        QTest::addRow("an octave after the display cleared")
            << QList<double>{100, 0, 0, 0, 200} << steady << QList<double>{100, 100, 100, 0, 200}
            << 2 << whole;
        // The faults on a dying string: its fundamental fades first, and the detector settles
        // on the second or third partial for good.
        QTest::addRow("a dying string's octave reads as its note")
            << QList<double>{100, 200.1, 200.1, 200.1, 200.1, 200.1}
            << QList<double>{0.1, 0.09, 0.08, 0.07, 0.06, 0.05}
            << QList<double>{100, 100.05, 100.05, 100.05, 100.05, 100.05} << 10 << whole;
        QTest::addRow("and its twelfth, when steady")
            << QList<double>{100, 300, 300, 300, 300} << steady
            << QList<double>{100, 100, 100, 100, 100} << 10 << whole;
        QTest::addRow("a note only held on show is no dying string")
            << QList<double>{100, 0, 200, 200, 200} << QList<double>{0.1, 0.1, 0.09, 0.08, 0.07}
            << QList<double>{100, 100, 100, 100, 200} << 10 << whole;
        QTest::addRow("an octave down still needs three hops")
            << QList<double>{200, 100, 100, 100} << QList<double>{0.1, 0.09, 0.08, 0.07}
            << QList<double>{200, 200, 200, 100} << 10 << whole;
        // A note's first hops hear only its first few periods, and the pick's noise can make
        // them read a lower partial; the first reading from more of the sound puts it right.
        QTest::addRow("a misread attack gives way to a fuller window")
            << QList<double>{100, 300, 300} << QList<double>{0.01, 0.1, 0.1}
            << QList<double>{100, 300, 300} << 10 << QList<double>{0.001, 0.05, 0.2};
        QTest::addRow("but not to a reading worth less than the note on show")
            << QList<double>{100, 300, 100} << QList<double>{0.01, 0.1, 0.1}
            << QList<double>{100, 100, 100} << 10 << QList<double>{0.05, 0.01, 0.2};
    }
    void jumpsNeedConfirmation() {
        QFETCH(QList<double>, estimates);
        QFETCH(QList<double>, levels);
        QFETCH(QList<double>, shown);
        QFETCH(int, holdHops);
        QFETCH(QList<double>, weights);
        PitchSmoothing settings;
        settings.holdSamples = 1024 * holdHops;
        PitchSmoother smoother(settings);
        for (int i = 0; i < estimates.size(); ++i) {
            PitchEstimate estimate = heard(estimates[i]);
            if (!levels.isEmpty())
                estimate.level = levels[i];
            if (!weights.isEmpty())
                estimate.weight = weights[i];
            const PitchReading r = smoother.next(1024 * (i + 1), estimate);
            QVERIFY2(r.hz.has_value() == (shown[i] > 0), qPrintable(QString::number(i)));
            if (r.hz)
                QVERIFY2(std::abs(centsOff(*r.hz, shown[i])) < 0.5,
                         qPrintable(QStringLiteral("%1: %2 Hz").arg(i).arg(*r.hz)));
        }
    }

    // A steady note's readings are averaged, a step to another note is not.
    void smoothingFollowsANewNoteAtOnce() {
        PitchSmoother smoother;
        smoother.next(1024, heard(440 * std::exp2(10 / 1200.0)));
        const auto averaged = smoother.next(2048, heard(440 * std::exp2(-10 / 1200.0)));
        QVERIFY(std::abs(centsOff(*averaged.hz, 440)) < 1e-9);
        const auto stepped = smoother.next(3072, heard(466.16));
        QVERIFY(std::abs(centsOff(*stepped.hz, 466.16)) < 1e-9);
    }

    // Sampled instruments, rendered from the sound font, one after another to a tuner left
    // listening. The note's pitch over its whole sustain shows the bend played. Over the first
    // second after the key goes down, the first reading comes within 100 ms, then one with
    // every hop, each naming the note played; from 0.2 s on they lie within 2 cents (median)
    // and 4 cents (95th percentile) of the note's own pitch over that stretch. Not its pitch
    // over the whole sustain: a sampled bass string falls 4 cents from its first second to
    // its end, and a reading follows the fall a little late. Against the very window of
    // sound each of those readings was made from, a string's lie within 1 cent (median) and
    // 3 cents (95th percentile); a violin's vibrato swings within one window.
    void sampledNotes_data() {
        QTest::addColumn<int>("index"); // into renderedNotes
        QTest::addColumn<bool>("steady");
        QTest::addRow("bass low E") << 0 << true;
        QTest::addRow("guitar high E, 10 cents sharp") << 1 << true;
        QTest::addRow("violin A4, 25 cents flat") << 2 << false;
    }
    void sampledNotes() {
        QFETCH(int, index);
        QFETCH(bool, steady);
        if (const std::string why = rendered::cannotRender(); !why.empty())
            QSKIP(why.c_str());
        if (renders_.empty()) {
            QVERIFY(renderDir_.isValid());
            renders_ = rendered::render(renderedNotes, renderDir_.path().toStdString(), "notes");
            QVERIFY2(!renders_.empty(), "fluidsynth did not render the notes");
            renderedReadings_ = track(renders_);
        }
        const rendered::Placed p = rendered::placeAll(renderedNotes)[size_t(index)];
        const auto truth = rendered::truthOf(renders_, p);
        QVERIFY(truth);
        // The bend is heard: the sample's own tuning is off by a few cents at most.
        const double nominal = rendered::nominalHz(p.note);
        QVERIFY2(std::abs(centsOff(*truth, nominal)) < 8,
                 qPrintable(QStringLiteral("%1 Hz for %2 Hz").arg(*truth).arg(nominal)));

        const std::int64_t settled = p.onset + pitchSampleRate / 5;
        const std::int64_t end = p.onset + pitchSampleRate;
        const auto own = rendered::pitchOf(renders_, size_t(settled), size_t(end), nominal);
        QVERIFY(own);
        std::vector<double> errors;
        std::vector<double> againstHeard;
        bool heard = false;
        for (const PitchReading& r : renderedReadings_) {
            if (r.sampleTime <= p.onset || r.sampleTime > end)
                continue;
            // The last note's pitch, held, or nothing yet.
            if (!heard && (!r.hz || r.held) && r.sampleTime <= p.onset + pitchSampleRate / 10)
                continue;
            heard = true;
            QVERIFY2(r.hz && !r.held, qPrintable(QString::number(r.seconds())));
            const auto note = pv::nearestNote(*r.hz, defaultRefHz);
            QCOMPARE(note->midiNote, p.note.midiNote + int(std::lround(p.note.bendCents / 100)));
            if (r.sampleTime <= settled)
                continue;
            errors.push_back(std::abs(centsOff(*r.hz, *own)));
            if (const auto local = rendered::heardAt(renders_, p, r.sampleTime, *truth))
                againstHeard.push_back(std::abs(centsOff(*r.hz, *local)));
        }
        QVERIFY(errors.size() > 30);
        const double median = quantile(errors, 0.5);
        const double p95 = quantile(errors, 0.95);
        QVERIFY2(median <= 2 && p95 <= 4,
                 qPrintable(QStringLiteral("median %1, p95 %2 cents").arg(median).arg(p95)));
        if (steady) {
            const double heardMedian = quantile(againstHeard, 0.5);
            const double heardP95 = quantile(againstHeard, 0.95);
            QVERIFY2(heardMedian <= 1 && heardP95 <= 3,
                     qPrintable(QStringLiteral("against what it heard: median %1, p95 %2 cents")
                                    .arg(heardMedian)
                                    .arg(heardP95)));
        }
    }

    void nearestNote_data() {
        QTest::addColumn<double>("refHz");
        QTest::addColumn<double>("centsFromA4"); // of the heard frequency
        QTest::addColumn<int>("note");
        QTest::addColumn<double>("cents");
        for (double ref : {432.0, 440.0, 446.0}) {
            QTest::addRow("A4 at %g", ref) << ref << 0.0 << 69 << 0.0;
            QTest::addRow("49.9 sharp at %g", ref) << ref << 49.9 << 69 << 49.9;
            QTest::addRow("halfway up at %g", ref) << ref << 50.0 << 70 << -50.0;
            QTest::addRow("halfway down at %g", ref) << ref << -50.0 << 69 << -50.0;
            QTest::addRow("50.1 flat at %g", ref) << ref << -50.1 << 68 << 49.9;
            QTest::addRow("low B at %g", ref) << ref << -3800.0 - 12 << 31 << -12.0;
            QTest::addRow("1.4 kHz region at %g", ref) << ref << 2000.0 + 7 << 89 << 7.0;
        }
    }
    void nearestNote() {
        QFETCH(double, refHz);
        QFETCH(double, centsFromA4);
        QFETCH(int, note);
        QFETCH(double, cents);
        const auto offset = pv::nearestNote(refHz * std::exp2(centsFromA4 / 1200), refHz);
        QVERIFY(offset);
        QCOMPARE(offset->midiNote, note);
        QVERIFY2(std::abs(offset->cents - cents) < 1e-6,
                 qPrintable(QString::number(offset->cents)));
        QCOMPARE(pv::nearestNote(0, refHz), std::nullopt);
        QCOMPARE(pv::nearestNote(-440, refHz), std::nullopt);
        QCOMPARE(pv::nearestNote(440, 0), std::nullopt);
    }

private:
    QTemporaryDir renderDir_;
    std::vector<float> renders_;
    std::vector<PitchReading> renderedReadings_;
};

QTEST_GUILESS_MAIN(TestPitch)
#include "test_pitch.moc"
