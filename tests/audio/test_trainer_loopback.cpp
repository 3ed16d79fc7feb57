// The tempo trainer as the real OpenAL Soft mixer plays it, rendered offline through its
// loopback device on virtual time: the home state drives the engine exactly as in the
// program, and every seam of a run is checked sample by sample.
#include "audio/openal_device.h"
#include "home/edit_transactions.h"
#include "home/meter_picker.h"
#include "home/preset_panel.h"
#include "home/volume_panel.h"
#include "home/home_page_state.h"
#include "home/trainer_run.h"
#include "home/transport.h"
#include "support/home_world.h"
#include "support/mix_analysis.h"

#include <QTest>

using namespace pv;
using namespace pv::test;

namespace {

constexpr int beatsPerMeasure = 4;

// One minute from 100 to 110 BPM in steps of 10: two stages, 13 measures at 100 BPM
// (31.2 s) and 14 at 110 (30.545 s).
struct TrainerHome : HomeWorld {
    OpenAlDevice audio{OpenAlDevice::Mode::Loopback};
    HomePageState home{services(audio)};
    TrainerRun& trainer = *home.trainer();
    std::vector<float> mix;
    // The frame at which the trainer's stage or phase last changed.
    QList<std::pair<qint64, QString>> moves;

    explicit TrainerHome(bool countIn = true, bool sustain = true, int endBpm = 110,
                         double smoothness = 0.0) {
        store.values.setBool("countInEnabled", countIn);
        store.values.setBool("practiceEndSustain", sustain);
        store.values.setInt("practiceMinutes", 1);
        store.values.setInt("practiceStartBpm", 100);
        store.values.setInt("practiceEndBpm", endBpm);
        store.values.setDouble("smoothness", smoothness);
        home.initState();
        if (!audio.isInitialised())
            qFatal("OpenAL loopback rendering is not available");
        QObject::connect(&trainer, &TrainerRun::positionChanged, [this] {
            const QString now = position();
            if (now != (moves.isEmpty() ? QStringLiteral("0 playing") : moves.last().second))
                moves << std::pair{frame(), now};
        });
    }
    QString position() const {
        const char* phases[] = {"playing", "countIn", "sustain"};
        return QStringLiteral("%1 %2").arg(trainer.stepIndex()).arg(phases[int(trainer.phase())]);
    }
    // Plays `ms` of real time in steps of 10 ms: timers run, a frame is shown, and the mixer
    // renders the same stretch, as while a sound card pulls it.
    void play(qint64 ms) {
        for (qint64 t = 0; t < ms; t += 10) {
            time.advance(std::chrono::milliseconds(10));
            ticker.frame();
            const auto block = audio.render(441);
            mix.insert(mix.end(), block.begin(), block.end());
        }
    }
    void playUntilFrame(qint64 target) { play((target - frame()) * 1000 / 44100 / 10 * 10); }
    qint64 frame() const { return qint64(mix.size()); }
    void act(const std::function<void()>& action) {
        action();
        time.runDue();
    }
    MeasureSound sound(int bpm) const {
        MeasureSound s = home.measureSound();
        s.bpm = bpm;
        return s;
    }
};

// What the output should hold: parts laid end to end from a frame on.
struct Expected {
    qint64 at = 0;
    QList<qint64> clicks;
    QList<qint64> seams; // where each part begins

    static qint64 measure(int bpm) { return ClickSynth::samplesPerMeasure(beatsPerMeasure, bpm); }
    void beatsFrom(int bpm, qint64 from, qint64 until) {
        MeasureSound s;
        s.bpm = bpm;
        s.beats = beatsPerMeasure;
        clicks += loopClicks(s, from, until);
    }
    Expected& stage(int bpm, int measures) {
        seams << at;
        beatsFrom(bpm, at, at + measures * measure(bpm));
        at += measures * measure(bpm);
        return *this;
    }
    Expected& countIn(int bpm) {
        seams << at;
        beatsFrom(bpm, at, at + measure(bpm));
        at += ClickSynth::wavFrames(ClickSynth::buildCountInWav(beatsPerMeasure, bpm));
        return *this;
    }
    Expected& loopUntil(int bpm, qint64 until) {
        seams << at;
        beatsFrom(bpm, at, until);
        at = until;
        return *this;
    }
};

QList<qint64> onsetsBetween(const std::vector<float>& mix, qint64 from, qint64 until) {
    const std::vector<float> part(mix.begin() + from, mix.begin() + until);
    return onsets(part, from);
}

} // namespace

class TestTrainerLoopback : public QObject {
    Q_OBJECT
private slots:
    void planIsTheOneTheseTestsAssume() {
        TrainerHome r;
        const PracticePlan plan = buildPlan(r.home.settings());
        QCOMPARE(plan.steps(),
                 (std::vector<PracticeStep>{{100, 13, std::chrono::milliseconds(31200)},
                                            {110, 14, std::chrono::milliseconds(30545)}}));
    }

    // A whole run: stage, count-in at the new tempo, stage, then the final tempo looping or
    // silence. Every part starts at the sample where the one before ends, and the state
    // follows the sound: each move of the stage or phase lands within a frame of its seam.
    void wholeRunIsSampleExact_data() {
        QTest::addColumn<bool>("countIn");
        QTest::addColumn<bool>("sustain");
        QTest::addRow("count-in, sustain") << true << true;
        QTest::addRow("no count-in, stop at the end") << false << false;
    }
    void wholeRunIsSampleExact() {
        QFETCH(bool, countIn);
        QFETCH(bool, sustain);
        TrainerHome r(countIn, sustain);
        r.act([&] { r.trainer.startPractice(); });
        QVERIFY(r.trainer.planActive());
        QCOMPARE(r.home.bpm(), 100);
        r.play(68'000);

        Expected x;
        x.stage(100, 13);
        if (countIn)
            x.countIn(110);
        x.stage(110, 14);
        if (sustain)
            x.loopUntil(110, r.frame());
        QCOMPARE(onsets(r.mix), x.clicks);

        // The state moves on its timers within a frame (10 ms here) of the heard seam.
        QStringList want{"1 countIn", "1 playing", "1 sustain"};
        if (!countIn)
            want = QStringList{"1 playing"};
        if (!sustain)
            want << "0 playing"; // the run ends
        QCOMPARE(r.moves.size(), want.size());
        for (qsizetype i = 0; i < want.size(); ++i) {
            QCOMPARE(r.moves[i].second, want[i]);
            const qint64 seam = i + 1 < x.seams.size() ? x.seams[i + 1] : x.at;
            QVERIFY2(std::abs(r.moves[i].first - seam) <= 441 + 44,
                     qPrintable(QStringLiteral("%1 moved %2 frames from its seam")
                                    .arg(want[i])
                                    .arg(r.moves[i].first - seam)));
        }
        if (sustain) {
            QVERIFY(r.trainer.planActive());
            QCOMPARE(r.trainer.remainingSeconds(), 0);
            QCOMPARE(r.trainer.progress(), 1.0);
            QCOMPARE(r.questions.asked.size(), 1);
            const Question done = r.questions.asked.first();
            QCOMPARE(done.kind, QStringLiteral("autoClose"));
            QCOMPARE(done.closeAfter, std::optional<Millis>(Millis(5000)));
            QVERIFY(done.details["title"].toString().endsWith(QStringLiteral(" 🎯")));
            QCOMPARE(done.details["enterCloses"], QVariant(false));
        } else {
            QVERIFY(!r.trainer.planActive());
            QVERIFY(!r.home.running());
            QVERIFY(r.questions.asked.isEmpty());
            QCOMPARE(r.home.bpm(), 110); // the last stage's tempo stays
        }
    }

    // Pause and resume by the decision table: the interrupted measure starts again from its
    // first beat (after a count-in at the tempo to be resumed when one is due), and the rest
    // of the run follows to the sample. Times are from the start; after a pause the audio
    // is silent until the resume.
    void resumeFollowsTheDecisionTable_data() {
        QTest::addColumn<QList<int>>("pausesAtMs"); // pause, resume, pause, resume...
        QTest::addColumn<bool>("countInAtResume");
        QTest::addColumn<QString>("phaseAtLastPause");
        QTest::addColumn<QStringList>("thenPlays"); // c<bpm>, s<stage>@<measure>, loop
        QTest::addRow("mid-stage, no count-in")
            << QList<int>{10'000, 12'000} << false << "0 playing" << QStringList{"s0@4", "s1@0"};
        QTest::addRow("mid-stage, count-in") << QList<int>{10'000, 12'000} << true << "0 playing"
                                             << QStringList{"c100", "s0@4", "c110", "s1@0"};
        QTest::addRow("last measure of a stage, count-in")
            << QList<int>{30'500, 31'000} << true << "0 playing"
            << QStringList{"c100", "s0@12", "c110", "s1@0"};
        QTest::addRow("stage count-in, no count-in at resume")
            << QList<int>{32'000, 33'000} << false << "1 countIn" << QStringList{"s1@0"};
        QTest::addRow("stage count-in, count-in again")
            << QList<int>{32'000, 33'000} << true << "1 countIn" << QStringList{"c110", "s1@0"};
        QTest::addRow("resume count-in, no count-in at resume")
            << QList<int>{10'000, 11'000, 11'500, 12'000} << false << "0 countIn"
            << QStringList{"s0@4", "s1@0"};
        QTest::addRow("resume count-in, count-in again")
            << QList<int>{10'000, 11'000, 11'500, 12'000} << true << "0 countIn"
            << QStringList{"c100", "s0@4", "c110", "s1@0"};
        QTest::addRow("sustain, no count-in")
            << QList<int>{66'000, 67'000} << false << "1 sustain" << QStringList{"loop"};
        QTest::addRow("sustain, count-in")
            << QList<int>{66'000, 67'000} << true << "1 sustain" << QStringList{"c110", "loop"};
    }
    void resumeFollowsTheDecisionTable() {
        QFETCH(QList<int>, pausesAtMs);
        QFETCH(bool, countInAtResume);
        QFETCH(QString, phaseAtLastPause);
        QFETCH(QStringList, thenPlays);
        TrainerHome r;
        r.act([&] { r.trainer.startPractice(); });
        qint64 elapsedMs = 0;
        qint64 pausedAt = 0;
        for (qsizetype i = 0; i < pausesAtMs.size(); ++i) {
            r.play(pausesAtMs[i] - elapsedMs);
            elapsedMs = pausesAtMs[i];
            const bool resuming = i % 2 == 1;
            if (resuming && i + 1 == pausesAtMs.size()) {
                QCOMPARE(r.position(), phaseAtLastPause);
                // The count-in setting decides at the last resume; the run's own count-ins
                // follow it too.
                r.home.updateSetting([&](HomeSettings& s) { s.countInEnabled = countInAtResume; });
            }
            r.act([&] { r.trainer.togglePause(); });
            QVERIFY(!r.trainer.transportBusy());
            QCOMPARE(r.home.paused(), !resuming);
            if (!resuming)
                pausedAt = r.frame();
        }
        const qint64 resumedAt = r.frame();
        // Nothing sounds while paused (a click cut at the pause may still ring out).
        QVERIFY(onsetsBetween(r.mix, pausedAt + 2205, resumedAt).isEmpty());
        r.play(70'000 - elapsedMs);

        Expected x;
        x.at = resumedAt;
        const std::vector<PracticeStep> steps = buildPlan(r.home.settings()).steps();
        for (const QString& part : thenPlays) {
            if (part.startsWith('c')) {
                x.countIn(part.mid(1).toInt());
            } else if (part.startsWith('s')) {
                const PracticeStep& s = steps[size_t(part.mid(1, 1).toInt())];
                x.stage(s.bpm, s.measures - part.mid(3).toInt());
            }
        }
        if (x.at < r.frame())
            x.loopUntil(110, r.frame()); // the final tempo holds
        QCOMPARE(onsetsBetween(r.mix, resumedAt, r.frame()), x.clicks);
    }

    // A voice volume changed mid-measure reaches the running stage at its next beat, as on
    // the metronome tab: the pulse and the stage's length stay as they were, everything
    // after the change carries the new sound, and nothing starts again. In the stage's last
    // measure too, not only from the next stage on.
    void liveSoundChangeTakesTheNextBeat_data() {
        QTest::addColumn<int>("changeAtMs");
        QTest::addRow("measure 4 of 13") << 8'500;        // beat 3 of 7.2 s .. 9.6 s
        QTest::addRow("last measure") << 30'000;          // beat 3 of 28.8 s .. 31.2 s
        QTest::addRow("last beat of a measure") << 9'200; // no beat left before the bar line
    }
    void liveSoundChangeTakesTheNextBeat() {
        QFETCH(int, changeAtMs);
        TrainerHome r;
        r.act([&] { r.trainer.startPractice(); });
        r.play(changeAtMs);
        const qint64 changedAt = r.frame();
        r.act([&] { r.home.volume()->setVoiceVolume(VolumePanelState::NormalVoice, 0.5); });
        r.play(40'000);

        Expected x;
        x.stage(100, 13).countIn(110).stage(110, 3);
        QCOMPARE(onsets(r.mix).mid(0, x.clicks.size()), x.clicks);

        // The old sound up to a beat, the new one from there, both on the stage's grid.
        const auto stageWith = [&](double normalVolume) {
            MeasureSound s = r.sound(100);
            s.normalVolume = normalVolume;
            return decoded(ClickSynth::buildStepWav(s, 13));
        };
        const std::vector<float> before = stageWith(1.0);
        const std::vector<float> after = stageWith(0.5);
        const qint64 stageEnd = x.seams[1];
        const qint64 beat = Expected::measure(100) / beatsPerMeasure;
        qint64 takeover = -1;
        for (qint64 b = 0; b < stageEnd; b += beat)
            if (worstDifference(r.mix, b, before, b, beat) > 1e-4f) {
                takeover = b;
                break;
            }
        QVERIFY(takeover > changedAt);
        // The 150 ms the change waits for more changes, the sound already on its way to the
        // output (at most a quarter second here), then the next beat.
        QVERIFY2(takeover - changedAt <= (150 + 250) * 441 / 10 + beat,
                 qPrintable(QString::number(takeover - changedAt)));
        QVERIFY(worstDifference(r.mix, takeover, after, takeover, stageEnd - takeover) < 1e-4f);
        const std::vector<float> next = decoded(ClickSynth::buildStepWav(
            [&] {
                MeasureSound s = r.sound(110);
                s.normalVolume = 0.5;
                return s;
            }(),
            2));
        QVERIFY(worstDifference(r.mix, x.seams[2], next, 0, 2 * Expected::measure(110)) < 1e-4f);
    }

    // Pause and resume at every beat of every measure of stages whose measures last a
    // fraction of a millisecond more than their rounded bar lines: the interrupted measure
    // plays again from its first beat (after a count-in when one is due), no finished one
    // comes back, nothing sounds while paused, and the stage ends on its planned sample. A
    // pause right after a resume keeps the same measure.
    void resumeReplaysTheInterruptedMeasure_data() {
        QTest::addColumn<int>("stage");
        QTest::addColumn<bool>("countIn");
        QTest::addColumn<bool>("twice");
        // 100 -> 120 BPM in a minute at +6: 100, 106, 112, 118, 120; 5 measures each,
        // 2264.15 ms at 106 and 2142.86 ms at 112.
        for (int stage : {1, 2})
            for (bool countIn : {true, false})
                for (bool twice : {false, true})
                    QTest::addRow("stage %d, %s, %s", stage + 1,
                                  countIn ? "count-in" : "no count-in", twice ? "twice" : "once")
                        << stage << countIn << twice;
    }
    void resumeReplaysTheInterruptedMeasure() {
        QFETCH(int, stage);
        QFETCH(bool, countIn);
        QFETCH(bool, twice);
        TrainerHome r(countIn, true, 120, 0.5);
        const std::vector<PracticeStep> steps = buildPlan(r.home.settings()).steps();
        QCOMPARE(steps.size(), size_t(5));
        const PracticeStep& s = steps[size_t(stage)];
        const qint64 measure = Expected::measure(s.bpm);
        const qint64 beat = measure / beatsPerMeasure;
        const qint64 countInFrames =
            countIn ? ClickSynth::wavFrames(ClickSynth::buildCountInWav(beatsPerMeasure, s.bpm))
                    : 0;

        // Where the stage's sound begins; the run reaches it as planned.
        r.act([&] { r.trainer.startPractice(); });
        Expected plan;
        for (int i = 0; i < stage; ++i) {
            plan.stage(steps[size_t(i)].bpm, steps[size_t(i)].measures);
            if (countIn)
                plan.countIn(steps[size_t(i + 1)].bpm);
        }
        qint64 measureStart = plan.at; // of the measure that sounds from its first beat
        qint64 lastResume = -1;        // none yet: the stage sounds as planned
        int sounding = 0;              // the measure that starts at measureStart
        // What sounds from `resumedAt` up to `until`: the count-in, then the stage from the
        // measure that was interrupted.
        const auto heardFrom = [&](qint64 resumedAt, qint64 until) {
            Expected x;
            x.at = resumedAt;
            if (countIn && lastResume >= 0)
                x.countIn(s.bpm);
            x.stage(s.bpm, s.measures - sounding);
            QList<qint64> want;
            for (qint64 click : x.clicks)
                if (click < until)
                    want << click;
            return want;
        };
        // Plays on to `frame`, checks what sounded since the last resume, then pauses in
        // measure `m` and resumes 300 ms later.
        const auto pauseAt = [&](qint64 frame, int m) {
            r.playUntilFrame(frame);
            const qint64 from = lastResume >= 0 ? lastResume : plan.at;
            const QList<qint64> heard = onsetsBetween(r.mix, from, r.frame());
            const QList<qint64> want = heardFrom(from, r.frame());
            const auto text = [from](const QList<qint64>& clicks) {
                QStringList shown;
                for (qint64 c : clicks)
                    shown << QString::number(c - from);
                return shown.join(u' ');
            };
            QVERIFY2(heard == want,
                     qPrintable(QStringLiteral("pausing in measure %1 at +%2: heard %3, "
                                               "wanted %4")
                                    .arg(m + 1)
                                    .arg(r.frame() - from)
                                    .arg(text(heard), text(want))));
            sounding = m;
            r.act([&] { r.trainer.togglePause(); });
            QVERIFY(r.home.paused());
            const qint64 pausedAt = r.frame();
            r.play(300);
            // Nothing sounds while paused (a click cut at the pause may still ring out).
            QVERIFY(onsetsBetween(r.mix, pausedAt + 2205, r.frame()).isEmpty());
            r.act([&] { r.trainer.togglePause(); });
            QVERIFY(!r.home.paused());
            QCOMPARE(r.trainer.measuresLeft(), s.measures - m);
            lastResume = r.frame();
            measureStart = lastResume + countInFrames;
        };
        for (int m = 0; m < s.measures; ++m) {
            for (int b = 0; b < beatsPerMeasure; ++b) {
                pauseAt(measureStart + (m - sounding) * measure + b * beat + beat / 3, m);
                if (twice)
                    pauseAt(lastResume + 4410, m); // 100 ms after the resume
                if (QTest::currentTestFailed())
                    return;
            }
        }
        // The last measure, once more in full, and the stage ends on its planned sample:
        // the next stage's count-in (or the stage) begins right after it.
        const qint64 resumedAt = lastResume;
        const qint64 stageEnd = measureStart + measure;
        r.playUntilFrame(stageEnd + 2 * Expected::measure(steps[size_t(stage + 1)].bpm));
        Expected x;
        x.at = resumedAt;
        if (countIn)
            x.countIn(s.bpm);
        x.stage(s.bpm, 1);
        QCOMPARE(x.at, stageEnd);
        if (countIn)
            x.countIn(steps[size_t(stage + 1)].bpm);
        x.stage(steps[size_t(stage + 1)].bpm, 1);
        QCOMPARE(onsetsBetween(r.mix, resumedAt, x.at), x.clicks);
    }

    // A stop and a new start within one frame: the first run's continuations (its awaited
    // sound, its stage timer) never act on the second, which plays from its own start.
    void restartedRunIsItsOwn() {
        TrainerHome r;
        r.act([&] { r.trainer.startPractice(); });
        r.play(5'000);
        r.trainer.stopPractice();
        r.trainer.startPractice();
        r.time.runDue();
        const qint64 secondStart = r.frame();
        r.moves.clear();
        r.play(36'000);
        Expected x;
        x.at = secondStart;
        x.stage(100, 13).countIn(110).stage(110, 1);
        QCOMPARE(onsetsBetween(r.mix, secondStart, x.at), x.clicks);
        QCOMPARE(r.moves.size(), 2); // count-in, then stage 2: once each
        QVERIFY(std::abs(r.moves[0].first - x.seams[1]) <= 441 + 44);
    }

    // The counters the trainer view shows, on the frames of a stage: measures left count
    // down from the stage's measures, the last one warns before a speed change, and the
    // time left counts the stage as unplayed during its count-in.
    void countersFollowTheSound() {
        TrainerHome r;
        r.act([&] { r.trainer.startPractice(); });
        QCOMPARE(r.trainer.remainingSeconds(), 61);
        QCOMPARE(r.trainer.measuresLeft(), 13);
        r.play(2'500); // measure 2
        QCOMPARE(r.trainer.measuresLeft(), 12);
        QVERIFY(!r.trainer.lastMeasure());
        r.play(28'800 - 2'500 + 100); // measure 13, the last before the speed change
        QCOMPARE(r.trainer.measuresLeft(), 1);
        QVERIFY(r.trainer.lastMeasure());
        QVERIFY(r.trainer.banner() == false);
        r.play(2'400); // in the count-in
        QVERIFY(r.trainer.banner());
        QVERIFY(r.home.transport()->countingIn());
        QCOMPARE(r.trainer.remainingSeconds(), 31); // stage 2 wholly ahead: ceil(30.545)
        QVERIFY(!r.trainer.lastMeasure());
        r.play(2'200); // stage 2 has begun
        QVERIFY(!r.trainer.banner());
        QCOMPARE(r.trainer.measuresLeft(), 14);
        QCOMPARE(r.home.bpm(), 110);
    }
};

QTEST_GUILESS_MAIN(TestTrainerLoopback)
#include "test_trainer_loopback.moc"
