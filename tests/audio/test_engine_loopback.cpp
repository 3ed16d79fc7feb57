// The engine on the real OpenAL Soft mixer, rendered offline through its loopback device:
// what these tests read is what a sound card would receive, sample by sample.
#include "audio/metronome_engine.h"
#include "audio/openal_device.h"
#include "core/manual_time.h"
#include "support/mix_analysis.h"

#include <QTest>
#include <cmath>

using namespace pv;
using namespace pv::test;

namespace {

MeasureSound measure(int bpm, ClickTimbre accent = ClickTimbre::beepHigh) {
    MeasureSound m;
    m.bpm = bpm;
    m.accentTimbre = accent;
    return m;
}

struct Rig {
    ManualTime time;
    OpenAlDevice audio{OpenAlDevice::Mode::Loopback};
    MetronomeEngine engine{audio, time, time};
    std::vector<float> mix;
    Rig() {
        if (engine.init().failed())
            qFatal("OpenAL loopback rendering is not available");
    }
    // Plays `ms` of real time: the engine's timers (its pump among them) run as they would,
    // and the mixer renders the same stretch, in steps of 10 ms.
    void play(qint64 ms) {
        for (qint64 t = 0; t < ms; t += 10) {
            time.advance(std::chrono::milliseconds(10));
            const auto block = audio.render(441);
            mix.insert(mix.end(), block.begin(), block.end());
        }
    }
    // Renders without letting the engine run, as when the UI thread stalls.
    void stall(int frames) {
        const auto block = audio.render(frames);
        mix.insert(mix.end(), block.begin(), block.end());
    }
    qint64 frame() const { return qint64(mix.size()); }
};

} // namespace

class TestEngineLoopback : public QObject {
    Q_OBJECT
private slots:
    // A looping 130-BPM measure: clicks at 0, 20354, 40708, 61062, then every 81,415
    // samples the same offsets again, and the mix equals the measure sample for sample.
    void loopIsSampleExact() {
        Rig r;
        const std::vector<float> expected = decoded(ClickSynth::buildMeasureWav(measure(130)));
        const qint64 n = 81415;
        QCOMPARE(qint64(expected.size()), n);
        r.engine.start(measure(130));
        r.time.runDue();
        QVERIFY(r.engine.hasMainVoice());

        const int loops = 12;
        r.play(loops * n * 1000 / 44100 + 10);
        QList<qint64> want;
        for (int loop = 0; loop < loops; ++loop)
            for (qint64 offset : {0, 20354, 40708, 61062})
                want << loop * n + offset;
        r.mix.resize(size_t(loops * n));
        QCOMPARE(onsets(r.mix), want);
        const float worst = worstDifference(r.mix, 0, expected, 0, loops * n);
        QVERIFY2(worst < 1e-4f, qPrintable(QString::number(worst)));
    }

    // Catches a loop that starts when the count-in timer fires instead of right after the
    // count-in: the loop's first downbeat comes one count-in measure after the first
    // count-in click, to the sample, however late the transport asks for the loop.
    void countInRunsIntoTheLoop_data() {
        QTest::addColumn<int>("bpm");
        QTest::addColumn<int>("beats");
        QTest::addColumn<int>("loopAskedAtMs"); // -1: never
        QTest::addRow("120 BPM 4/4, asked on time") << 120 << 4 << 2000;
        QTest::addRow("130 BPM 4/4, asked 40 ms late") << 130 << 4 << 1886;
        QTest::addRow("100 BPM 3/4, asked early") << 100 << 3 << 1700;
        QTest::addRow("97 BPM 5/4, not asked") << 97 << 5 << -1;
    }
    void countInRunsIntoTheLoop() {
        QFETCH(int, bpm);
        QFETCH(int, beats);
        QFETCH(int, loopAskedAtMs);
        Rig r;
        MeasureSound sound = measure(bpm);
        sound.beats = beats;
        sound.levels = {3, 1, 1, 1, 1};
        r.engine.play({TimelinePart::countIn(beats, bpm), TimelinePart::loop(sound)});
        r.time.runDue();
        const qint64 n = ClickSynth::samplesPerMeasure(beats, bpm);
        if (loopAskedAtMs >= 0) {
            r.play(loopAskedAtMs);
            r.engine.start(sound);
            r.time.runDue();
        }
        r.play(3 * n * 1000 / 44100 - std::max(loopAskedAtMs, 0));
        const std::vector<float> countIn = decoded(ClickSynth::buildCountInWav(beats, bpm));
        const std::vector<float> loop = decoded(ClickSynth::buildMeasureWav(sound));
        QCOMPARE(qint64(countIn.size()), n);
        QList<qint64> want = loopClicks(sound, 0, n);
        want += loopClicks(sound, n, r.frame());
        QCOMPARE(onsets(r.mix), want);
        QVERIFY(worstDifference(r.mix, 0, countIn, 0, n) < 1e-4f);
        QVERIFY(worstDifference(r.mix, n, loop, 0, r.frame() - n) < 1e-4f);
        // The display counts from the loop's first downbeat once it is heard, whether or not
        // the loop was asked for again.
        const PlayPosition heard = r.engine.playPosition();
        QCOMPARE(heard.micros, micros(r.frame()) - micros(n));
        QCOMPARE(heard.bpm, bpm);
        QCOMPARE(r.audio.soundCount(), 1); // the count-in, wholly queued, is freed
    }

    // The trainer's seams on one timeline: a stage of two measures, a count-in at the next
    // tempo, then that tempo looping; every part follows the one before to the sample.
    void stagesAndCountInFollowEachOther() {
        Rig r;
        const MeasureSound first = measure(100);
        const MeasureSound second = measure(130, ClickTimbre::wood);
        TimelinePart stage = TimelinePart::loop(first);
        stage.repeats = 2;
        r.engine.play({stage, TimelinePart::countIn(4, 130), TimelinePart::loop(second)});
        r.time.runDue();
        r.play(9000);
        const qint64 a = ClickSynth::samplesPerMeasure(4, 100);
        const qint64 b = ClickSynth::samplesPerMeasure(4, 130);
        QList<qint64> want = loopClicks(first, 0, 2 * a);
        want += loopClicks(second, 2 * a, 2 * a + b); // the count-in's grid is the new tempo's
        want += loopClicks(second, 2 * a + b, r.frame());
        QCOMPARE(onsets(r.mix), want);
        const std::vector<float> loop = decoded(ClickSynth::buildMeasureWav(second));
        QVERIFY(worstDifference(r.mix, 2 * a + b, loop, 0, r.frame() - 2 * a - b) < 1e-4f);
        QCOMPARE(r.audio.soundCount(), 1);
    }

    // What follows a sound played once is handed over while it plays, early or in its
    // last moments (wholly queued already): it starts at the sample where the sound ends.
    void appendedPartsFollowToTheSample_data() {
        QTest::addColumn<int>("appendAtMs");
        QTest::addRow("early") << 300;
        QTest::addRow("in the last queued moments") << 4700;
    }
    void appendedPartsFollowToTheSample() {
        QFETCH(int, appendAtMs);
        Rig r;
        const MeasureSound first = measure(100);
        const MeasureSound second = measure(130, ClickTimbre::wood);
        TimelinePart stage = TimelinePart::of(ClickSynth::buildStepWav(first, 2), 100, 4, 1);
        stage.tag = 1;
        r.engine.play({stage});
        r.time.runDue();
        r.play(appendAtMs);
        TimelinePart countIn = TimelinePart::countIn(4, 130);
        countIn.tag = 2;
        TimelinePart next = TimelinePart::of(ClickSynth::buildStepWav(second, 3), 130, 4, 1);
        next.tag = 3;
        r.engine.append({countIn, next}, 1);
        r.time.runDue();
        r.play(9000 - appendAtMs);
        const qint64 a = ClickSynth::samplesPerMeasure(4, 100);
        const qint64 b = ClickSynth::samplesPerMeasure(4, 130);
        QList<qint64> want = loopClicks(first, 0, 2 * a);
        want += loopClicks(second, 2 * a, r.frame());
        QCOMPARE(onsets(r.mix), want);
        QCOMPARE(r.engine.playPosition().tag, 3);
        QCOMPARE(*r.engine.heardMicrosSince(3), micros(r.frame()) - micros(2 * a + b));
    }

    // A live sound change from the next measure: the new sound lies on the stage's
    // measures, so the stage keeps its length and the pulse its place; a request too late
    // for that measure takes the one after, entering its own sound there.
    void alignedReplacementKeepsTheMeasures_data() {
        QTest::addColumn<int>("askedAtMs");
        QTest::addColumn<int>("fromMeasure");
        QTest::addColumn<int>("landsAtMeasure");
        QTest::addRow("in time for the next measure") << 1300 << 1 << 1;
        QTest::addRow("too late for it") << 2350 << 1 << 2;
    }
    void alignedReplacementKeepsTheMeasures() {
        QFETCH(int, askedAtMs);
        QFETCH(int, fromMeasure);
        QFETCH(int, landsAtMeasure);
        Rig r;
        const MeasureSound before = measure(100);
        const MeasureSound after = measure(100, ClickTimbre::wood);
        const qint64 n = ClickSynth::samplesPerMeasure(4, 100);
        TimelinePart stage = TimelinePart::of(ClickSynth::buildStepWav(before, 4), 100, 4, 1);
        stage.tag = 1;
        r.engine.play({stage});
        r.time.runDue();
        r.play(askedAtMs);
        TimelinePart rest =
            TimelinePart::of(ClickSynth::buildStepWav(after, 4 - fromMeasure), 100, 4, 1);
        rest.tag = 2;
        r.engine.replaceAligned({rest}, 1, fromMeasure * n);
        r.time.runDue();
        r.play(9000 - askedAtMs);
        QList<qint64> want = loopClicks(before, 0, landsAtMeasure * n);
        want += loopClicks(after, landsAtMeasure * n, r.frame());
        QCOMPARE(onsets(r.mix), want);
        QCOMPARE(*r.engine.heardMicrosSince(2), micros(r.frame()) - micros(fromMeasure * n));
    }

    // Catches a tempo change that restarts the measure at an arbitrary phase of the old
    // pulse: the new downbeat sits on a beat of the sounding grid, no later than the
    // look-ahead plus one old beat after the request, with no click doubled or left out.
    void changeLandsOnTheSoundingGrid_data() {
        QTest::addColumn<bool>("countIn");
        QTest::addColumn<int>("askedAtMs");
        QTest::addColumn<int>("newBpm");
        QTest::addColumn<int>("newBeats");
        QTest::addRow("mid-beat in the loop") << false << 1250 << 121 << 4;
        QTest::addRow("right after a beat") << false << 1001 << 90 << 4;
        QTest::addRow("much faster, new meter") << false << 2730 << 300 << 3;
        QTest::addRow("during the count-in") << true << 700 << 140 << 4;
        QTest::addRow("late in the count-in") << true << 1930 << 60 << 2;
    }
    void changeLandsOnTheSoundingGrid() {
        QFETCH(bool, countIn);
        QFETCH(int, askedAtMs);
        QFETCH(int, newBpm);
        QFETCH(int, newBeats);
        Rig r;
        const MeasureSound old = measure(120);
        MeasureSound next = measure(newBpm, ClickTimbre::wood);
        next.beats = newBeats;
        Timeline timeline{TimelinePart::loop(old)};
        if (countIn)
            timeline.insert(timeline.begin(), TimelinePart::countIn(4, 120));
        r.engine.play(timeline);
        r.time.runDue();
        r.play(askedAtMs);
        const qint64 asked = r.frame();
        r.engine.start(next);
        r.time.runDue();
        r.play(4000);

        // Every 22,050 samples from the start, count-in or not.
        const qint64 beat = 22050;
        const QList<qint64> found = onsets(r.mix);
        qint64 landed = -1;
        for (qint64 g = (asked + beat - 1) / beat * beat; g < r.frame() && landed < 0; g += beat) {
            QList<qint64> want = loopClicks(old, 0, g);
            want += loopClicks(next, g, r.frame());
            if (found == want)
                landed = g;
        }
        QVERIFY2(landed >= 0, "the clicks are not the old grid followed by the new measure");
        const qint64 lookAhead =
            MetronomeEngine::lookAheadFrames + MetronomeEngine::chunkFrames + 441;
        QVERIFY2(
            landed - asked <= lookAhead + beat,
            qPrintable(QStringLiteral("landed %1 samples after the request").arg(landed - asked)));
        const std::vector<float> nextWav = decoded(ClickSynth::buildMeasureWav(next));
        QVERIFY(worstDifference(r.mix, landed, nextWav, 0, r.frame() - landed) < 1e-4f);
        const PlayPosition heard = r.engine.playPosition();
        QCOMPARE(heard.micros, micros(r.frame()) - micros(landed));
        QCOMPARE(heard.bpm, newBpm);
        QCOMPARE(heard.beats, newBeats);
    }

    // A stall of the UI thread longer than the look-ahead lets the stream run dry; the
    // next pump restarts it where the timeline left off, and the position the display
    // reads keeps counting the sound actually played.
    void streamRunsDryAndRecovers() {
        Rig r;
        r.engine.start(measure(120));
        r.time.runDue();
        r.play(1000);
        r.stall(44100); // one second without the pump: it ran dry after ~200 ms
        const qint64 playedBefore = onsets(r.mix).size();
        QCOMPARE(playedBefore, 3); // clicks at 0, 0.5 s and 1 s; the one at 1.5 s was never queued
        r.play(3000);
        QVERIFY(r.engine.hasMainVoice());
        const QList<qint64> found = onsets(r.mix);
        QVERIFY(found.size() >= 8);
        // After the gap the pulse goes on from the beat that was missing, evenly spaced.
        for (qsizetype i = 3; i + 1 < found.size(); ++i)
            QCOMPARE(found[i + 1] - found[i], qint64(22050));
        QVERIFY(found[3] > 2 * 44100);
        // 1.5 s of the measure have been heard when its click at 1.5 s is.
        const qint64 heardAtThirdBeat = 66150;
        const qint64 since = r.frame() - found[3];
        QCOMPARE(r.engine.playPosition().micros, micros(heardAtThirdBeat + since));
    }

    void startThenStopIsSilent() {
        Rig r;
        r.engine.start(measure(120));
        r.engine.stop();
        r.time.runDue();
        r.play(2000);
        QCOMPARE(peak(r.mix), 0.0f);
        QCOMPARE(r.audio.voiceCount(), 0);
        QCOMPARE(r.audio.soundCount(), 0);
    }

    void quickStartsLeaveOnlyTheLastVoice() {
        Rig r;
        r.engine.start(measure(100));
        r.engine.start(measure(200, ClickTimbre::wood));
        r.engine.start(measure(120, ClickTimbre::tick));
        r.time.runDue();
        QCOMPARE(r.audio.voiceCount(), 1);
        QCOMPARE(r.audio.soundCount(), 1);
        const std::vector<float> expected =
            decoded(ClickSynth::buildMeasureWav(measure(120, ClickTimbre::tick)));
        r.play(2000);
        QVERIFY(worstDifference(r.mix, 0, expected, 0, qint64(expected.size())) < 1e-4f);
    }

    void globalVolumeSilencesAndRestores() {
        Rig r;
        const std::vector<float> expected = decoded(ClickSynth::buildMeasureWav(measure(120)));
        const qint64 n = qint64(expected.size());
        r.engine.start(measure(120));
        r.time.runDue();
        r.play(2000);
        QVERIFY(peak(r.mix) > 0.5f);
        r.engine.setMasterVolume(0.0);
        r.play(2000);
        // The mixer ramps gain changes over a short stretch; after it, nothing is heard.
        QCOMPARE(peak(std::vector<float>(r.mix.begin() + n + 2048, r.mix.end())), 0.0f);
        r.engine.setMasterVolume(1.0);
        r.play(2000);
        QVERIFY(worstDifference(r.mix, 2 * n + 2048, expected, 2048, n - 2048) < 1e-4f);
    }

    // The mixing context is made with the first voice; a volume set while there was none,
    // and a sound released before it, must not be lost or kept on that account.
    void contextComesWithTheFirstVoice() {
        Rig r;
        QVERIFY(r.audio.isInitialised());
        QVERIFY(!r.audio.hasContext());
        r.engine.setMasterVolume(0.5);
        const std::vector<float> full = decoded(ClickSynth::buildMeasureWav(measure(120)));
        r.engine.start(measure(120));
        r.time.runDue();
        QVERIFY(r.audio.hasContext());
        r.play(1000);
        QVERIFY(std::abs(peak(r.mix) - 0.5f * peak(full)) < 1e-3f);
        r.engine.stop();
        r.time.runDue();
        QCOMPARE(r.audio.soundCount(), 0);

        Rig fresh;
        Future<int> loaded = fresh.audio.loadSound(QStringLiteral("early"),
                                                   ClickSynth::buildMeasureWav(measure(120)));
        QVERIFY(loaded.isDone() && !loaded.completion().failed());
        fresh.audio.releaseSound(loaded.await_resume());
        QCOMPARE(fresh.audio.soundCount(), 0);
        QVERIFY(!fresh.audio.hasContext());
    }

    void undecodableImageFailsWithTheDecodersMessage() {
        Rig r;
        Completion played = r.engine.playOnce(QByteArray("RIFF garbage that is no WAV"));
        r.time.runDue();
        QVERIFY(played.failed());
        QVERIFY2(played.error().startsWith("Cannot decode measure_1.wav: "),
                 qPrintable(played.error()));
        QCOMPARE(r.audio.soundCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TestEngineLoopback)
#include "test_engine_loopback.moc"
