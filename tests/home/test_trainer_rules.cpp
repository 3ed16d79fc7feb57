// The trainer's rules that need no mixer: what a running plan locks, the keys, the stage
// length rule, one toggle at a time, and a sound that cannot start.
#include "home_rig.h"

#include "home/trainer_run.h"

#include <QTest>

using namespace pv;
using namespace pv::test;
using namespace std::chrono_literals;

namespace {

void trainerRange(MemoryStore& s, int minutes, int start, int end) {
    s.setInt("practiceMinutes", minutes);
    s.setInt("practiceStartBpm", start);
    s.setInt("practiceEndBpm", end);
}

// Frames of the longest sound loaded on the device.
qint64 longestLoaded(const ScriptedAudioDevice& audio) {
    qint64 longest = 0;
    for (const auto& [id, sound] : audio.sounds)
        longest = std::max(longest, ClickSynth::wavFrames(sound.wav));
    return longest;
}

} // namespace

class TestTrainerRules : public QObject {
    Q_OBJECT
private slots:
    // While a plan runs the tempo belongs to it: arrows, TAP, the metronome's start and
    // the reset do nothing; Space pauses and resumes; Esc ends the run, keeping the tempo.
    void aRunningPlanOwnsTheTransport() {
        HomeRig r;
        r.home.trainer()->startPractice();
        r.time.runDue();
        TrainerRun& trainer = *r.home.trainer();
        QVERIFY(trainer.planActive() && r.home.playing() && r.wakeLock.isEnabled());
        QCOMPARE(r.home.bpm(), 60);
        r.home.handleKey(Qt::Key_Up, Qt::NoModifier);
        r.transport.onTapTempo();
        r.transport.onTapTempo();
        r.transport.startMetronome();
        r.home.resetToDefaults();
        r.time.runDue();
        QCOMPARE(r.home.bpm(), 60);
        QVERIFY(trainer.planActive());

        r.home.handleKey(Qt::Key_Space, Qt::NoModifier);
        r.time.runDue();
        QVERIFY(r.home.paused() && !r.wakeLock.isEnabled());
        QVERIFY(r.audio.voices.empty());
        r.home.handleKey(Qt::Key_Space, Qt::NoModifier);
        r.time.runDue();
        QVERIFY(r.home.playing() && trainer.banner()); // resumed with the count-in
        r.home.handleKey(Qt::Key_Escape, Qt::NoModifier);
        r.time.runDue();
        QVERIFY(!trainer.planActive() && !r.home.running() && !r.wakeLock.isEnabled());
        QVERIFY(!trainer.stepTimerPending());
        QCOMPARE(r.home.bpm(), 60);
        r.time.advance(120s);
        QVERIFY(r.audio.voices.empty()); // nothing sounds after the stop
    }

    // A stage of up to 120 whole seconds is rendered in one piece; from 121 s on one
    // measure is repeated.
    void stageLengthRule_data() {
        QTest::addColumn<int>("bpm");
        QTest::addColumn<qint64>("loadedFrames");
        QTest::addRow("120 s at 120 BPM: rendered") << 120 << qint64(60 * 88200);
        QTest::addRow("121.97 s at 61 BPM: one measure looped")
            << 61 << qint64(ClickSynth::samplesPerMeasure(4, 61));
    }
    void stageLengthRule() {
        QFETCH(int, bpm);
        QFETCH(qint64, loadedFrames);
        HomeRig r([&](MemoryStore& s) { trainerRange(s, 2, bpm, bpm); });
        r.home.trainer()->startPractice();
        r.time.runDue();
        QCOMPARE(longestLoaded(r.audio), loadedFrames);
    }

    // Pressing pause twice quickly pauses once: the second press comes while the first is
    // still stopping the sound.
    void oneToggleAtATime() {
        HomeRig r;
        TrainerRun& trainer = *r.home.trainer();
        trainer.startPractice();
        r.time.runDue();
        trainer.togglePause();
        QVERIFY(trainer.transportBusy());
        trainer.togglePause();
        r.time.runDue();
        QVERIFY(r.home.paused());
        QVERIFY(!trainer.transportBusy());
    }

    // A sound that cannot start leaves the run paused where it was, so that resume tries
    // again: at the start of a stage, and on resume (which logs the failure).
    void soundThatCannotStartLeavesTheRunPaused() {
        HomeRig r(noCountIn);
        TrainerRun& trainer = *r.home.trainer();
        r.audio.failPlays = 2;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Trainer sound failed"));
        trainer.startPractice();
        r.time.advance(100ms); // the engine tries twice, 30 ms apart
        QVERIFY(trainer.planActive() && r.home.paused());

        r.audio.failPlays = 2;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Resume playback failed: "));
        trainer.togglePause();
        r.time.advance(100ms);
        QVERIFY(r.home.paused() && !trainer.transportBusy() && !r.wakeLock.isEnabled());

        trainer.togglePause();
        r.time.runDue();
        QVERIFY(r.home.playing() && trainer.stepTimerPending());
        QCOMPARE(trainer.measuresLeft(), trainer.stageMeasures());
    }

    // With no sound output at all the home says so, and a run is never paused for it: the
    // stages, the count-ins and the beat go on in time, silently, as the metronome's does.
    void withoutSoundOutputTheRunGoesOnSilently() {
        HomeRig r(
            [](MemoryStore& s) {
                trainerRange(s, 1, 100, 110);
                s.setDouble("smoothness", 0.0); // 13 measures at 100, count-in, 14 at 110
            },
            false);
        r.audio.initialised = false;
        r.audio.failInitialise = true;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No sound output"));
        r.home.initState();
        QVERIFY(r.home.soundOutputMissing());
        TrainerRun& trainer = *r.home.trainer();
        trainer.startPractice();
        r.time.runDue();
        QVERIFY(trainer.planActive() && r.home.playing());
        QVERIFY(r.wakeLock.isEnabled());
        r.frameAfter(2'500ms);
        QCOMPARE(r.transport.currentBeat(), 0); // the second measure's downbeat
        QCOMPARE(trainer.measuresLeft(), 12);
        r.frameAfter(29'000ms); // 31.5 s: in the count-in before 110
        QVERIFY(trainer.banner() && !r.home.paused());
        QCOMPARE(trainer.stepIndex(), 1);
        r.frameAfter(3'000ms);
        QCOMPARE(trainer.phase(), TrainerRun::Phase::playing);
        QCOMPARE(r.home.bpm(), 110);
        QVERIFY(r.audio.log.isEmpty()); // nothing reached the output that failed
    }
};

QTEST_GUILESS_MAIN(TestTrainerRules)
#include "test_trainer_rules.moc"
