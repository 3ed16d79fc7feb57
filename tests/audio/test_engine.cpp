#include "audio/metronome_engine.h"
#include "core/manual_time.h"
#include "support/scripted_audio_device.h"

#include <QTest>
#include <algorithm>

using namespace pv;
using namespace std::chrono_literals;

namespace {

MeasureSound measure(int bpm = 120) {
    MeasureSound m;
    m.bpm = bpm;
    return m;
}

struct Rig {
    ManualTime time;
    test::ScriptedAudioDevice audio;
    MetronomeEngine engine{audio, time, time};
};

} // namespace

class TestEngine : public QObject {
    Q_OBJECT
private slots:
    void startThenStopPlaysNothing() {
        Rig r;
        r.engine.start(measure());
        Completion stopped = r.engine.stop();
        r.time.runDue();
        QVERIFY(stopped.isDone());
        QVERIFY(r.audio.log.filter("load").isEmpty());
        QVERIFY(!r.engine.hasMainVoice());
        r.time.advance(1000ms);
        QCOMPARE(r.engine.playPosition().micros, 0);
        QCOMPARE(r.time.pendingTimers(), 0);
    }

    // Only the last of a burst of starts loads and plays; the others end after releasing
    // the previous voice.
    void burstOfStartsLeavesTheLastVoice() {
        Rig r;
        r.engine.start(measure(100));
        r.engine.start(measure(110));
        Completion last = r.engine.start(measure(120));
        r.time.runDue();
        QVERIFY(last.isDone() && !last.failed());
        QCOMPARE(r.audio.log, QStringList({"load measure_1.wav", "stream 1"}));
        QCOMPARE(r.audio.voices.size(), size_t(1));
        QCOMPARE(r.audio.sounds.at(1).wav, ClickSynth::buildMeasureWav(measure(120)));
        QCOMPARE(r.audio.protectedVoices, QList<int>{1});
    }

    // A measure renders away from the UI thread; a stop or a newer start that comes
    // while it renders wins, and the overtaken render never reaches the device.
    void startOvertakenWhileRenderingNeverPlays_data() {
        QTest::addColumn<bool>("thenStop");
        QTest::addRow("newer start") << false;
        QTest::addRow("stop") << true;
    }
    void startOvertakenWhileRenderingNeverPlays() {
        QFETCH(bool, thenStop);
        Rig r;
        r.audio.holdRenders = true;
        Completion first = r.engine.start(measure(20));
        r.time.runDue();
        QCOMPARE(r.audio.heldExecutor.held.size(), size_t(1));
        QVERIFY(!first.isDone());
        Completion second = thenStop ? r.engine.stop() : r.engine.start(measure(130));
        r.time.runDue();
        QVERIFY(!second.isDone()); // the queue keeps its order
        r.audio.holdRenders = false;
        r.audio.finishRenders();
        r.time.runDue();
        QVERIFY(first.isDone() && !first.failed());
        QVERIFY(second.isDone() && !second.failed());
        if (thenStop) {
            QVERIFY(r.audio.log.filter("load").isEmpty());
            QVERIFY(!r.engine.hasMainVoice());
        } else {
            QCOMPARE(r.audio.log, QStringList({"load measure_1.wav", "stream 1"}));
            QCOMPARE(r.audio.sounds.at(1).wav, ClickSynth::buildMeasureWav(measure(130)));
        }
    }

    // A measure that cannot be rendered fails its start, off the UI thread as well.
    void unrenderableMeasureFailsTheStart() {
        Rig r;
        MeasureSound broken = measure();
        broken.beats = 0;
        Completion started = r.engine.start(broken);
        r.time.runDue();
        QVERIFY(started.failed());
        QVERIFY(r.audio.log.filter("load").isEmpty());
        QVERIFY(!r.engine.hasMainVoice());
    }

    // Parts rendered late: one that cannot be rendered ends the timeline there; the play
    // fails only when nothing of it can be rendered.
    void timelineRenderedLateStopsAtAnUnrenderablePart_data() {
        QTest::addColumn<int>("countInBeats");
        QTest::addColumn<int>("loopBeats");
        QTest::addColumn<int>("loads");
        QTest::addRow("both render") << 4 << 4 << 2;
        QTest::addRow("loop cannot") << 4 << 0 << 1;
        QTest::addRow("count-in cannot") << 0 << 4 << 0;
    }
    void timelineRenderedLateStopsAtAnUnrenderablePart() {
        QFETCH(int, countInBeats);
        QFETCH(int, loopBeats);
        QFETCH(int, loads);
        Rig r;
        MeasureSound loop = measure();
        loop.beats = loopBeats;
        Completion played = r.engine.play(
            {TimelinePart::countInLater(countInBeats, 120), TimelinePart::loopLater(loop)});
        r.time.runDue();
        QVERIFY(played.isDone());
        QCOMPARE(played.failed(), loads == 0);
        QCOMPARE(r.audio.log.filter("load").size(), loads);
        QCOMPARE(r.engine.hasMainVoice(), loads > 0);
        if (loads > 0)
            QCOMPARE(r.audio.sounds.begin()->second.wav, ClickSynth::buildCountInWav(4, 120));
    }

    // Without a position from the device the display runs on a stopwatch from the
    // stream's start. A new sound on a playing voice keeps the voice: it is heard from
    // the next beat not yet queued (1 s here, 700 ms + 200 ms of look-ahead), and the
    // display counts from there once it is heard.
    void newSoundOnAPlayingVoiceWaitsForTheGrid() {
        Rig r;
        r.engine.start(measure(120));
        r.time.runDue();
        r.time.advance(700ms);
        QCOMPARE(r.engine.playPosition().micros, 700'000);
        Completion started = r.engine.start(measure(130));
        r.time.runDue();
        QVERIFY(started.isDone() && !started.failed());
        r.time.advance(299ms);
        QCOMPARE(r.engine.playPosition().micros, 999'000);
        QCOMPARE(r.engine.playPosition().bpm, 120);
        r.time.advance(1ms);
        QCOMPARE(r.engine.playPosition().micros, 0);
        QCOMPARE(r.engine.playPosition().bpm, 130);
        // The old measure was freed once wholly queued; the voice never stopped.
        QCOMPARE(r.audio.log, QStringList({"load measure_1.wav", "stream 1", "load measure_2.wav",
                                           "release 1"}));
        const auto& chunks = r.audio.streams.at(1).chunks;
        const auto first =
            std::find_if(chunks.begin(), chunks.end(), [](const auto& c) { return c.sound == 2; });
        QVERIFY(first != chunks.end());
        QCOMPARE(first->at, qint64(44100));
        QCOMPARE(first->from, qint64(0));
    }

    // Catches a display that runs ahead of the sound by the output latency, or behind it by
    // up to a mixing period: with positions that move every 1024 frames (23 ms) and 40 ms of
    // latency, what the display reads stays within a millisecond of what is heard once the
    // first half second has taught the engine the device's steps.
    void positionFollowsWhatIsHeard() {
        Rig r;
        r.audio.clock = &r.time;
        r.audio.latencyMicros = 40'000;
        r.audio.periodFrames = 1024;
        r.engine.start(measure(120));
        r.time.runDue();
        qint64 worst = 0;
        for (int ms = 1; ms <= 3000; ++ms) {
            r.time.advance(1ms);
            // The display's frames look at the position; the pump looks every 20 ms anyway.
            if (ms % 16 != 0)
                continue;
            const qint64 position = r.engine.playPosition().micros;
            const qint64 heard = std::max<qint64>(ms * 1000 - 40'000, 0);
            // The first moves teach the engine the device's step and phase.
            if (ms > 500)
                worst = std::max(worst, std::abs(position - heard));
        }
        QVERIFY2(worst <= 1000, qPrintable(QString::number(worst)));
    }

    // A sound played once ends the pump when it has played: an idle program wakes for
    // nothing.
    void soundPlayedOnceStopsFeeding() {
        Rig r;
        r.engine.playOnce(ClickSynth::encodeWav(Samples(4410, 0.1)));
        r.time.runDue();
        QVERIFY(r.time.pendingTimers() > 0);
        r.time.advance(200ms);
        QCOMPARE(r.time.pendingTimers(), 0);
        QVERIFY(r.engine.hasMainVoice());
        QCOMPARE(r.audio.streams.at(1).queuedEnd, qint64(4410));
    }

    void retriesOnceAfterThirtyMilliseconds_data() {
        QTest::addColumn<int>("failPlays");
        QTest::addColumn<bool>("throws");
        QTest::addColumn<QString>("error");
        QTest::addRow("second attempt plays") << 1 << false << QString();
        QTest::addRow("both attempts fail")
            << 2 << false << "The audio engine returned an invalid voice handle";
        QTest::addRow("device raises") << 0 << true << "device refused";
    }
    void retriesOnceAfterThirtyMilliseconds() {
        QFETCH(int, failPlays);
        QFETCH(bool, throws);
        QFETCH(QString, error);
        Rig r;
        r.audio.failPlays = failPlays;
        r.audio.throwOnPlay = throws;
        const auto loads = [&] { return r.audio.log.filter("load measure_").size(); };
        Completion started = r.engine.start(measure());
        r.time.runDue();
        QCOMPARE(loads(), 1);
        QVERIFY(r.audio.sounds.empty()); // the refused sound is freed at once
        r.time.advance(29ms);
        QCOMPARE(loads(), 1);
        QVERIFY(!started.isDone());
        r.time.advance(1ms);
        QCOMPARE(loads(), 2);
        QVERIFY(started.isDone());
        QCOMPARE(started.failed(), !error.isEmpty());
        QCOMPARE(started.error(), error);
        QCOMPARE(r.engine.hasMainVoice(), error.isEmpty());
        QCOMPARE(r.audio.sounds.size(), size_t(error.isEmpty() ? 1 : 0));
        // A failed start does not block the queue.
        Completion next = r.engine.stop();
        r.time.runDue();
        QVERIFY(next.isDone() && !next.failed());
        QVERIFY(r.audio.voices.empty() && r.audio.sounds.empty());
    }

    void undecodableSoundFailsWithoutRetry() {
        Rig r;
        r.audio.failLoadWith = "Cannot decode measure_1.wav: bad header";
        Completion started = r.engine.start(measure());
        r.time.advance(100ms);
        QCOMPARE(started.error(), QStringLiteral("Cannot decode measure_1.wav: bad header"));
        QCOMPARE(r.audio.log, QStringList({"load measure_1.wav"}));
    }

    // A second effect stops the first when its own step runs; an empty effect is ended
    // 150 ms after it started.
    void effectsReplaceEachOtherAndEnd() {
        Rig r;
        const QByteArray preview = ClickSynth::buildPreviewWav(ClickTimbre::wood); // 350 ms
        r.engine.playEffect(preview);
        r.time.runDue();
        r.time.advance(200ms);
        r.engine.playEffect(ClickSynth::encodeWav({}));
        r.time.runDue();
        QCOMPARE(r.audio.log, QStringList({"load effect_1.wav", "play 1", "stop 1", "release 1",
                                           "load effect_2.wav", "play 2"}));
        // The first effect's stop timer (350 + 150 ms) was cancelled with the second call.
        r.time.advance(149ms);
        QCOMPARE(r.audio.log.size(), 6);
        r.time.advance(1ms);
        QCOMPARE(r.audio.log.mid(6), QStringList({"stop 2", "release 2"}));
        QVERIFY(!r.engine.hasEffectVoice());
        r.time.advance(1000ms);
        QCOMPARE(r.audio.log.size(), 8);
    }

    void tunerToneReplacedAndStoppedDuringLoad() {
        Rig r;
        const QByteArray tone = ClickSynth::encodeWav(Samples(441, 0.1));
        r.engine.playTuner(tone);
        r.time.runDue();
        r.engine.playTuner(tone);
        r.time.runDue();
        QCOMPARE(r.audio.log, QStringList({"load tuner_1.wav", "play 1", "stop 1", "release 1",
                                           "load tuner_2.wav", "play 2"}));
        r.audio.log.clear();
        r.audio.holdLoads = true;
        r.engine.playTuner(tone);
        r.time.runDue();
        r.engine.stopTuner();
        r.time.runDue();
        r.audio.completeLoads();
        r.time.runDue();
        QCOMPARE(r.audio.log,
                 QStringList({"stop 2", "release 2", "load tuner_3.wav", "release 3"}));
        QVERIFY(r.audio.sounds.empty() && r.audio.voices.empty());

        r.audio.holdLoads = false;
        r.audio.failPlays = 1;
        Completion failed = r.engine.playTuner(tone);
        r.time.runDue();
        QCOMPARE(failed.error(),
                 QStringLiteral("The audio engine returned an invalid tuner voice handle"));
        QVERIFY(r.audio.sounds.empty());
    }

    void disposeCancelsQueuedWorkAndReleasesAll() {
        Rig r;
        r.engine.playTuner(ClickSynth::encodeWav(Samples(441, 0.1)));
        r.engine.playEffect(ClickSynth::buildPreviewWav(ClickTimbre::tick));
        r.time.runDue();
        r.engine.start(measure());
        r.engine.dispose();
        r.time.runDue();
        QVERIFY(r.audio.log.filter("measure_").isEmpty());
        QVERIFY(r.audio.voices.empty());
        QVERIFY(r.audio.sounds.empty());
        QVERIFY(r.audio.isInitialised());
    }

    void masterVolumeWaitsForInit() {
        Rig r;
        r.audio.initialised = false;
        r.engine.setMasterVolume(1.7);
        QCOMPARE(r.engine.masterVolume(), 1.0);
        r.engine.setMasterVolume(0.25);
        QCOMPARE(r.audio.globalVolume, -1.0);
        QVERIFY(r.engine.init().isDone());
        QCOMPARE(r.audio.globalVolume, 0.25);
        r.engine.setMasterVolume(-3);
        QCOMPARE(r.audio.globalVolume, 0.0);
    }

    // Without any output the init says so, and from then on everything plays silently in
    // time: the play position moves on the engine's own clock, so the beat and the
    // trainer's stages go on, and nothing more reaches the device that failed.
    void withoutOutputEverythingPlaysSilentlyInTime() {
        Rig r;
        r.audio.initialised = false;
        r.audio.failInitialise = true;
        Completion init = r.engine.init();
        QVERIFY(init.failed());
        QVERIFY(r.engine.outputMissing());
        Completion started = r.engine.start(measure(120));
        r.time.advance(1250ms);
        QVERIFY(started.isDone() && !started.failed());
        QVERIFY(r.engine.hasMainVoice());
        QCOMPARE(r.engine.playPosition().bpm, 120);
        QVERIFY(std::abs(r.engine.playPosition().micros - 1'250'000) < 20'000);
        Completion tuned = r.engine.playTuner(ClickSynth::encodeWav(Samples(441, 0.1)));
        r.time.runDue();
        QVERIFY(tuned.isDone() && !tuned.failed());
        QVERIFY(r.audio.log.isEmpty());
        r.engine.stop();
        r.time.runDue();
        QVERIFY(!r.engine.hasMainVoice());
    }
};

QTEST_GUILESS_MAIN(TestEngine)
#include "test_engine.moc"
