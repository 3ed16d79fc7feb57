/*
 * Drives the home screen's metronome transport through HomeRig on virtual time, then checks what
 * the screen, the audio fake, the ticker, the wake lock and the store show. Each test builds a rig
 * from a MemoryStore setup, either noCountIn or a lambda that sets bpm, time signature, flash and
 * count-in keys. It starts playback with start, startMetronome or the play button. It then moves
 * the clock with time.advance, time.runDue or frameAfter before reading beat, flash, blink, ticker
 * rests, loads and wake-lock state. Each _data slot declares columns, and its test slot fetches
 * one row per run.
 */
#include "home_rig.h"

#include <QTest>

using namespace pv;
using namespace pv::test;
using namespace std::chrono_literals;

namespace {

// Positions come from the output in whole samples: a millisecond on virtual time is
// heard to within one sample (1/44,100 s).
constexpr double oneSample = 1.0 / 44100;

// True when a and b differ by strictly less than tolerance; the default 1e-9 only absorbs
// floating-point rounding, so callers pass oneSample, or a scaled form of it, where a value comes
// from whole output samples.
bool near(double a, double b, double tolerance = 1e-9) {
    return std::abs(a - b) < tolerance;
}

} // namespace

class TestHomeTransport : public QObject {
    Q_OBJECT
private slots:
    // The rows imply 500 ms beats and a four-beat, 2,000 ms measure: the beat index is the time
    // since the loop start, modulo the measure, divided by the beat length.
    void beatIndexFollowsThePlayClock_data() {
        QTest::addColumn<int>("ms");
        QTest::addColumn<int>("beat");
        QTest::addRow("start") << 0 << 0;
        QTest::addRow("end of beat 0") << 499 << 0;
        QTest::addRow("beat 1 begins") << 500 << 1;
        QTest::addRow("end of beat 1") << 999 << 1;
        QTest::addRow("beat 2") << 1000 << 2;
        QTest::addRow("last beat") << 1999 << 3;
        QTest::addRow("next measure") << 2000 << 0;
        // 60,500 ms is 30 whole measures plus 500 ms, so the index wraps to beat 1, showing the
        // count does not drift over a long run.
        QTest::addRow("much later") << 60'500 << 1;
    }
    void beatIndexFollowsThePlayClock() {
        QFETCH(int, ms);
        QFETCH(int, beat);
        HomeRig r(noCountIn);
        r.start();
        QCOMPARE(r.loopStarts(), 1);
        r.frameAfter(Millis(ms));
        QCOMPARE(r.transport.currentBeat(), beat);
        // The play clock must match virtual time to within one sample, so a position rounded to
        // whole samples still passes.
        QVERIFY(near(r.transport.playSeconds(), ms / 1000.0, oneSample));
    }

    // The display counts from when the sound started, not from the button press: a slow
    // load delays the first beat on screen as much as it delays the sound.
    void beatFollowsTheSoundNotThePress() {
        HomeRig r(noCountIn);
        // Loads are held so no sound can start; 300 ms after the press the display must still show
        // beat 0 rather than counting from the press.
        r.audio.holdLoads = true;
        r.start();
        r.frameAfter(300ms);
        QCOMPARE(r.transport.currentBeat(), 0);
        r.audio.completeLoads();
        // Beat 1 is due 500 ms after completeLoads, not after the press: 499 ms still shows beat
        // 0, and the next millisecond flips it.
        r.frameAfter(499ms);
        QCOMPARE(r.transport.currentBeat(), 0);
        r.frameAfter(1ms);
        QCOMPARE(r.transport.currentBeat(), 1);
    }

    void flashDecaysAfterEachBeat_data() {
        QTest::addColumn<bool>("flashEnabled");
        QTest::addColumn<bool>("accentOnly");
        QTest::addColumn<QString>("levels");
        QTest::addColumn<int>("ms");
        QTest::addColumn<double>("flash");
        // At 60 BPM each beat lasts 1,000 ms, so beat 1 begins at 1,000 ms and the second measure
        // at 4,000 ms.
        const QString plain = "[3,1,2,1]";
        QTest::addRow("downbeat") << true << false << plain << 0 << 1.0;
        // The rows show a linear fall to 0 over 120 ms: 60 ms leaves half of 1.0, 119 ms leaves
        // 1/120 of it, and 120 ms leaves nothing.
        QTest::addRow("downbeat half way") << true << false << plain << 60 << 0.5;
        QTest::addRow("downbeat just before the end") << true << false << plain << 119 << 1 / 120.0;
        QTest::addRow("downbeat over") << true << false << plain << 120 << 0.0;
        QTest::addRow("rest of beat 0") << true << false << plain << 700 << 0.0;
        // Beat 1 starts at 0.6 and decays on the same 120 ms slope, so 60 ms later it reads 0.3.
        QTest::addRow("beat 1") << true << false << plain << 1000 << 0.6;
        QTest::addRow("beat 1 half way") << true << false << plain << 1060 << 0.3;
        // With accentOnly set, only the downbeat flashes, so beat 1 stays dark while the downbeat
        // row below still reads 1.0.
        QTest::addRow("beat 1, accent only") << true << true << plain << 1000 << 0.0;
        QTest::addRow("downbeat, accent only") << true << true << plain << 0 << 1.0;
        QTest::addRow("second measure") << true << false << plain << 4000 << 1.0;
        // A downbeat whose level is 0 still flashes fully, so the flash does not depend on the
        // downbeat being audible.
        QTest::addRow("muted downbeat still flashes") << true << false << "[0,3,3,3]" << 0 << 1.0;
        QTest::addRow("flash off") << false << false << plain << 0 << 0.0;
    }
    void flashDecaysAfterEachBeat() {
        QFETCH(bool, flashEnabled);
        QFETCH(bool, accentOnly);
        QFETCH(QString, levels);
        QFETCH(int, ms);
        QFETCH(double, flash);
        HomeRig r([&](MemoryStore& s) {
            noCountIn(s);
            s.setInt("bpm", 60);
            s.setBool("flashEnabled", flashEnabled);
            s.setBool("flashAccentOnly", accentOnly);
            s.setString("beatLevels", levels);
        });
        r.start();
        r.frameAfter(Millis(ms));
        // The flash decays to 0 over 120 ms: one sample moves it by 1/5292.
        QVERIFY2(near(r.transport.flashLevel(), flash, oneSample / 0.12),
                 qPrintable(QString::number(r.transport.flashLevel())));
    }

    // Between beats the ticker may rest, back two frames before the next beat, unless
    // something moves sooner (a flash, the count-in blink, a glow that follows the time),
    // before the first sound is heard, or when the beat is too close to be worth it.
    void tickerRestsBetweenBeats_data() {
        QTest::addColumn<bool>("flash");
        QTest::addColumn<bool>("countIn");
        QTest::addColumn<bool>("everyFrame");
        QTest::addColumn<int>("ms");
        QTest::addColumn<int>("restMicros"); // -1: no rest asked for
        // At 60 BPM, 300 ms into beat 0 leaves 700,000 µs to the next beat; the expected rest ends
        // 33,334 µs earlier, the margin described above as two frames.
        QTest::addRow("mid-beat") << false << false << false << 300 << 700'000 - 33'334;
        // At 950 ms only 50 ms remain before the beat at 1,000 ms, so no rest is asked for.
        QTest::addRow("next beat too close") << false << false << false << 950 << -1;
        // At 1,060 ms beat 1's flash is half way through its 120 ms decay.
        QTest::addRow("flash decaying") << true << false << false << 1060 << -1;
        // Beat 1's flash ended at 1,120 ms, so at 1,500 ms the rest runs to 33,334 µs before the
        // beat at 2,000 ms.
        QTest::addRow("flash over") << true << false << false << 1500 << 500'000 - 33'334;
        QTest::addRow("counting in") << false << true << false << 300 << -1;
        QTest::addRow("glow follows the time") << false << false << true << 300 << -1;
        // At 0 ms nothing has been heard yet, so there is no rest although the next beat is a full
        // second away.
        QTest::addRow("nothing heard yet") << false << false << false << 0 << -1;
    }
    void tickerRestsBetweenBeats() {
        QFETCH(bool, flash);
        QFETCH(bool, countIn);
        QFETCH(bool, everyFrame);
        QFETCH(int, ms);
        QFETCH(int, restMicros);
        HomeRig r([&](MemoryStore& s) {
            s.setInt("bpm", 60);
            s.setBool("countInEnabled", countIn);
            s.setBool("flashEnabled", flash);
            s.setBool("flashAccentOnly", false);
        });
        r.home.setTimeShownEveryFrame(everyFrame);
        r.start();
        // skipped holds the last requested rest as an optional duration; clearing it after start
        // means only a rest asked for by this frame counts.
        r.ticker.skipped.reset();
        r.frameAfter(Millis(ms));
        if (restMicros < 0) {
            QVERIFY(!r.ticker.skipped);
        } else {
            QVERIFY(r.ticker.skipped);
            // A 25 µs slack covers positions taken from whole samples, each about 22.7 µs long.
            QVERIFY2(std::abs(r.ticker.skipped->count() - restMicros) <= 25,
                     qPrintable(QString::number(r.ticker.skipped->count())));
        }
    }

    // One count-in walked through in order, so the blink has to switch both ways.
    void countInBlinksWithoutFlash() {
        HomeRig r([](MemoryStore& s) {
            s.setInt("bpm", 60);
            s.setBool("flashEnabled", true);
        });
        r.start();
        struct Step {
            int ms;
            int beat;
            bool blinkOn;
        };
        // At 60 BPM each count-in beat lasts 1,000 ms and the blink is on for its first 500 ms;
        // 3,999 ms is the last millisecond of the fourth beat. Steps are in increasing time, so
        // each frameAfter moves only by the gap.
        const Step steps[] = {{0, 0, true},    {499, 0, true},  {500, 0, false},  {999, 0, false},
                              {1000, 1, true}, {1060, 1, true}, {3700, 3, false}, {3999, 3, false}};
        int at = 0;
        for (const Step& step : steps) {
            r.frameAfter(Millis(step.ms - at));
            at = step.ms;
            QVERIFY(r.transport.countingIn());
            QCOMPARE(r.transport.currentBeat(), step.beat);
            QCOMPARE(r.transport.countInBlinkOn(), step.blinkOn);
            // During the count-in the beat flash stays at 0 although flash is enabled; only the
            // blink changes.
            QCOMPARE(r.transport.flashLevel(), 0.0);
        }
        // The loop that follows flashes again.
        r.frameAfter(1ms);
        // 4,000 ms ends the four-beat count-in at 60 BPM, and the loop starts with a full downbeat
        // flash.
        QVERIFY(!r.transport.countingIn());
        QCOMPARE(r.transport.flashLevel(), 1.0);
    }

    void tapTempo_data() {
        QTest::addColumn<QList<int>>("taps");
        // Six taps: 0 and 600 give 60,000/600 = 100; adding 1,100 averages 550 ms (109); 1,600
        // averages 533 ms (112); 2,100 averages 525 ms (114); the sixth drops the 0 ms tap,
        // leaving four 500 ms intervals from 600 to 2,600, so 120.
        QTest::addColumn<QList<int>>("bpmAfterEach");
        // The store starts at 90 BPM, so a tap that sets nothing is visible.
        QTest::addRow("six taps, the oldest dropped") << QList<int>{0, 600, 1100, 1600, 2100, 2600}
                                                      << QList<int>{90, 100, 109, 112, 114, 120};
        QTest::addRow("steady 500 ms") << QList<int>{0, 500, 1000} << QList<int>{90, 120, 120};
        // The 2,500 ms gap exceeds 2 s, so the tap at 3,000 starts a new series and leaves 120;
        // the tap at 3,400 gives 400 ms, or 150 BPM.
        QTest::addRow("pause of 2.5 s starts a new series")
            << QList<int>{0, 500, 3000, 3400} << QList<int>{90, 120, 120, 150};
        // A 2,000 ms gap gives 60,000/2,000 = 30 BPM; at 2,001 ms the tap starts a new series
        // instead and the tempo stays at 90.
        QTest::addRow("exactly 2 s still counts") << QList<int>{0, 2000} << QList<int>{90, 30};
        QTest::addRow("just over 2 s does not") << QList<int>{0, 2001} << QList<int>{90, 90};
        // The zero-millisecond interval ends at the 400 BPM upper limit that bpmStaysWithinLimits
        // checks.
        QTest::addRow("two taps at one instant") << QList<int>{0, 0} << QList<int>{90, 400};
    }
    void tapTempo() {
        QFETCH(QList<int>, taps);
        QFETCH(QList<int>, bpmAfterEach);
        HomeRig r([](MemoryStore& s) { s.setInt("bpm", 90); });
        int at = 0;
        for (int i = 0; i < taps.size(); ++i) {
            // Advances by the gap since the previous tap, so each tap lands at the absolute time
            // given in the row.
            r.time.advance(Millis(taps[i] - at));
            at = taps[i];
            r.transport.onTapTempo();
            QCOMPARE(r.home.bpm(), bpmAfterEach[i]);
        }
        // The kept tap history never grows past maxTaps, however many taps a row makes.
        QVERIFY(r.transport.tapTimes().size() <= MetronomeTransport::maxTaps);
    }

    void bpmStaysWithinLimits_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("bpm");
        // The tempo range is 20 to 400 BPM inclusive; requests beyond either end, even 100000 or
        // negative, are clamped rather than rejected.
        QTest::addRow("+ at 400") << 400 << 401 << 400;
        QTest::addRow("- at 20") << 20 << 19 << 20;
        QTest::addRow("+ at 399") << 399 << 400 << 400;
        QTest::addRow("far above") << 120 << 100000 << 400;
        QTest::addRow("negative") << 120 << -5 << 20;
    }
    void bpmStaysWithinLimits() {
        QFETCH(int, from);
        QFETCH(int, requested);
        QFETCH(int, bpm);
        HomeRig r([&](MemoryStore& s) { s.setInt("bpm", from); });
        QCOMPARE(r.home.bpm(), from);
        r.transport.setBpm(requested);
        QCOMPARE(r.home.bpm(), bpm);
    }

    // Catches a restart per change (a stuttering sound while dragging the dial), a restart
    // that cuts the old measure before the changes pause, and a new measure that starts at
    // an arbitrary phase of the old pulse: it lands on the next old beat not yet queued
    // (1.5 s; at 1.25 s, the queue reaches 200 ms further), and the dial shows the old pulse
    // until then.
    void tempoBurstRestartsOnceOnTheOldGrid() {
        HomeRig r(noCountIn);
        r.start();
        // One second into the old pulse of 500 ms beats; the five changes then come at 1,000,
        // 1,025, 1,050, 1,075 and 1,100 ms and end at 125 BPM.
        r.time.advance(1000ms);
        const QByteArray oldWav = r.playingWav();
        for (int i = 1; i <= 5; ++i) {
            if (i > 1)
                r.time.advance(25ms);
            r.transport.setBpm(120 + i);
        }
        // Now at 1,249 ms, 149 ms after the last change: there is still only the first render, and
        // the old loop plays on at position 1.249 s.
        r.frameAfter(149ms);
        QCOMPARE(r.loads(), 1);
        QCOMPARE(r.playingWav(), oldWav);
        QVERIFY(near(r.home.engine().playPosition().micros / 1e6, 1.249, oneSample));

        // At 1,250 ms, 150 ms after the last change, the single re-render happens with no stop
        // logged; the old loop keeps sounding and the dial still shows its beat 2.
        r.frameAfter(1ms);
        QCOMPARE(r.loads(), 2);
        QVERIFY(r.audio.log.filter("stop").isEmpty());
        QCOMPARE(r.home.bpm(), 125);
        QCOMPARE(r.playingWav(), oldWav);
        QCOMPARE(r.transport.currentBeat(), 2);
        // Through 1,499 ms the old loop and beat 2 remain, because the new measure waits for the
        // old beat at 1,500 ms.
        r.frameAfter(249ms);
        QCOMPARE(r.playingWav(), oldWav);
        QCOMPARE(r.transport.currentBeat(), 2);

        // At 1,500 ms the new loop takes over from position 0 on beat 0.
        r.frameAfter(1ms);
        QCOMPARE(r.playingWav(), r.loopWav());
        QCOMPARE(r.transport.currentBeat(), 0);
        QCOMPARE(r.home.engine().playPosition().micros, 0);
        // Two more seconds at a steady tempo bring no further render.
        r.time.advance(2000ms);
        QCOMPARE(r.loads(), 2);
    }

    // A stopped metronome is only re-rendered when it starts again.
    void tempoChangeWhileStoppedRendersNothing() {
        HomeRig r(noCountIn);
        // A tempo change while stopped causes neither a render nor a pending sound restart.
        r.transport.setBpm(130);
        r.time.advance(1000ms);
        QCOMPARE(r.loads(), 0);
        QVERIFY(!r.home.soundRestartPending());
    }

    void loopFollowsTheCountIn_data() {
        QTest::addColumn<bool>("countIn");
        QTest::addColumn<int>("failPlays");
        QTest::addColumn<int>("loopAtMs");
        // One 3/4 measure at 100 BPM is three 600 ms beats, so the loop starts at 1,800 ms.
        QTest::addRow("count-in of one 3/4 measure at 100 BPM") << true << 0 << 1800;
        QTest::addRow("without count-in") << false << 0 << 0;
        // Both attempts of the count-in voice fail; the measure still passes, counted from
        // the failed second attempt.
        QTest::addRow("count-in voice fails")
            << true << 2 << 1800 + int(MetronomeEngine::retryDelay.count());
    }
    void loopFollowsTheCountIn() {
        QFETCH(bool, countIn);
        QFETCH(int, failPlays);
        QFETCH(int, loopAtMs);
        HomeRig r([&](MemoryStore& s) {
            s.setInt("bpm", 100);
            s.setString("timeSignature", "threeFour");
            s.setBool("countInEnabled", countIn);
        });
        r.audio.failPlays = failPlays;
        r.start();
        if (loopAtMs > 0) {
            QVERIFY(r.transport.countingIn());
            // The count-in wav is compared, against one built for three beats at 100 BPM, only
            // when no play fails.
            if (failPlays == 0)
                QCOMPARE(r.playingWav(), ClickSynth::buildCountInWav(3, 100));
            // The loop must not start a millisecond early, and must start exactly at loopAtMs.
            r.frameAfter(Millis(loopAtMs - 1));
            QCOMPARE(r.loopStarts(), 0);
            QVERIFY(r.transport.countingIn());
            r.frameAfter(1ms);
        }
        QCOMPARE(r.loopStarts(), 1);
        QVERIFY(!r.transport.countingIn());
        QVERIFY(r.home.running());
        QCOMPARE(r.playingWav(), r.loopWav());
        // A zero-length frame refreshes the display at the loop start, which must show beat 0.
        r.frameAfter(0ms);
        QCOMPARE(r.transport.currentBeat(), 0);
        // Ten more seconds bring no second loop start: the loop wav is started once and not
        // restarted.
        r.time.advance(10s);
        QCOMPARE(r.loopStarts(), 1);
    }

    // The output plays 40 ms behind the mixer: the screen leaves the count-in as the loop's
    // first downbeat is heard, not when it is mixed, and shows the count-in's last beat
    // until then.
    void countInEndsWhenTheLoopIsHeard() {
        HomeRig r([](MemoryStore& s) {
            s.setInt("bpm", 100);
            s.setString("timeSignature", "threeFour");
        });
        // Output lags the mixer by 40 ms, so the 1,800 ms count-in measure (three 600 ms beats in
        // 3/4 at 100 BPM) is heard until 1,840 ms.
        r.audio.latencyMicros = 40'000;
        r.start();
        // At 20 ms the first count-in beat is not yet heard, and the display still shows beat 0.
        r.frameAfter(20ms);
        QCOMPARE(r.transport.currentBeat(), 0);
        // Now at 1,839 ms: mixing has passed 1,800 ms, but the screen keeps the count-in's last
        // beat, 2.
        r.frameAfter(1819ms);
        QVERIFY(r.transport.countingIn());
        QCOMPARE(r.transport.currentBeat(), 2);
        // At 1,840 ms the loop's downbeat is heard and the screen leaves the count-in.
        r.frameAfter(1ms);
        QVERIFY(!r.transport.countingIn());
        QCOMPARE(r.transport.currentBeat(), 0);
        QCOMPARE(r.loopStarts(), 1);
    }

    // Catches a count-in timer that outlives stop or teardown and starts a loop nobody
    // asked for.
    void nothingStartsAfterTheCountInIsAbandoned_data() {
        QTest::addColumn<bool>("dispose");
        QTest::addColumn<int>("afterMs");
        // An afterMs of -1 stops or closes straight after startMetronome, before runDue lets the
        // count-in sound; 1,000 ms stops it partway through the 2,400 ms count-in measure.
        QTest::addRow("stop before the count-in sounds") << false << -1;
        QTest::addRow("stop during the count-in") << false << 1000;
        QTest::addRow("close before the count-in sounds") << true << -1;
        QTest::addRow("close during the count-in") << true << 1000;
    }
    void nothingStartsAfterTheCountInIsAbandoned() {
        QFETCH(bool, dispose);
        QFETCH(int, afterMs);
        HomeRig r([](MemoryStore& s) { s.setInt("bpm", 100); });
        r.transport.startMetronome();
        if (afterMs >= 0) {
            r.time.runDue();
            QVERIFY(r.transport.countInPending());
            r.time.advance(Millis(afterMs));
        }
        // dispose tears down the home screen, while stopMetronome only stops playback.
        if (dispose)
            r.home.dispose();
        else
            r.transport.stopMetronome();
        // Ten seconds far outlast the count-in, so a surviving timer would already have started a
        // loop before this frame.
        r.time.advance(10s);
        r.ticker.frame();
        QCOMPARE(r.loopStarts(), 0);
        QVERIFY(r.audio.voices.empty());
        QVERIFY(!r.transport.countInPending());
        QVERIFY(!r.wakeLock.isEnabled());
        // Only teardown removes the window listeners; a stop leaves them attached.
        QCOMPARE(r.window.listeners.isEmpty(), dispose);
        if (!dispose) {
            QVERIFY(!r.transport.countingIn());
            // After a stop the display returns to idle, shown as beat -1.
            QCOMPARE(r.transport.currentBeat(), -1);
        }
    }

    // Stop and start again while the first count-in voice is still loading: only the
    // second count-in may start the loop, one measure after its own voice.
    void restartDuringTheCountInLoadStartsOneLoop() {
        HomeRig r([](MemoryStore& s) { s.setInt("bpm", 100); });
        // Holding loads keeps the first count-in voice from starting before the stop and the
        // second start.
        r.audio.holdLoads = true;
        r.transport.startMetronome();
        r.time.runDue();
        r.transport.stopMetronome();
        r.transport.startMetronome();
        r.time.runDue();
        r.audio.completeLoads(); // the first count-in finds itself overtaken
        r.time.runDue();
        r.time.advance(3s); // longer than the 2.4 s measure: a stale timer would fire
        QCOMPARE(r.loopStarts(), 0);
        // Releasing loads lets the second count-in's voice start; only then is the count-in
        // pending, and within ten seconds exactly one loop starts.
        r.audio.holdLoads = false;
        r.audio.completeLoads();
        r.time.runDue();
        QVERIFY(r.transport.countInPending());
        r.time.advance(10s);
        QCOMPARE(r.loopStarts(), 1);
    }

    void keys_data() {
        QTest::addColumn<bool>("playing");
        QTest::addColumn<int>("bpm");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("presses");
        QTest::addColumn<bool>("handled");
        QTest::addColumn<bool>("playingAfter");
        QTest::addColumn<int>("bpmAfter");
        const int none = Qt::NoModifier;
        QTest::addRow("Space starts")
            << false << 120 << int(Qt::Key_Space) << none << 1 << true << true << 120;
        QTest::addRow("Space stops")
            << true << 120 << int(Qt::Key_Space) << none << 1 << true << false << 120;
        QTest::addRow("Space twice")
            << false << 120 << int(Qt::Key_Space) << none << 2 << true << false << 120;
        QTest::addRow("Esc stops")
            << true << 120 << int(Qt::Key_Escape) << none << 1 << true << false << 120;
        // Esc while stopped is reported handled although nothing changes; the final check confirms
        // it plays nothing and saves nothing.
        QTest::addRow("Esc when stopped")
            << false << 120 << int(Qt::Key_Escape) << none << 1 << true << false << 120;
        QTest::addRow("Up") << false << 120 << int(Qt::Key_Up) << none << 1 << true << false << 121;
        QTest::addRow("Down while playing")
            << true << 120 << int(Qt::Key_Down) << none << 1 << true << true << 119;
        // Five held presses from 397 reach 400 after three and stay there; likewise 22 falls to 20
        // and stops.
        QTest::addRow("Up held at 397")
            << false << 397 << int(Qt::Key_Up) << none << 5 << true << false << 400;
        QTest::addRow("Down held at 22")
            << false << 22 << int(Qt::Key_Down) << none << 5 << true << false << 20;
        // Any modifier leaves the key unhandled, so the Shift, Ctrl and Alt rows change nothing,
        // even while playing.
        QTest::addRow("Shift+Space") << false << 120 << int(Qt::Key_Space) << int(Qt::ShiftModifier)
                                     << 1 << false << false << 120;
        QTest::addRow("Ctrl+Up") << false << 120 << int(Qt::Key_Up) << int(Qt::ControlModifier) << 1
                                 << false << false << 120;
        QTest::addRow("Alt+Esc while playing") << true << 120 << int(Qt::Key_Escape)
                                               << int(Qt::AltModifier) << 1 << false << true << 120;
        QTest::addRow("other key")
            << false << 120 << int(Qt::Key_A) << none << 1 << false << false << 120;
    }
    void keys() {
        QFETCH(bool, playing);
        QFETCH(int, bpm);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, presses);
        QFETCH(bool, handled);
        QFETCH(bool, playingAfter);
        QFETCH(int, bpmAfter);
        HomeRig r([&](MemoryStore& s) {
            noCountIn(s);
            s.setInt("bpm", bpm);
        });
        if (playing)
            r.start();
        // The audio log is snapshotted after any start, so only sound caused by the keys is
        // compared.
        const QStringList logBefore = r.audio.log;
        // Key repeat arrives as repeated presses.
        for (int i = 0; i < presses; ++i) {
            QCOMPARE(r.home.handleKey(key, modifiers), handled);
            r.time.runDue();
        }
        QCOMPARE(r.home.running(), playingAfter);
        QCOMPARE(r.wakeLock.isEnabled(), playingAfter);
        QCOMPARE(r.home.bpm(), bpmAfter);
        // A further second gives any delayed sound or store write time to appear before the
        // no-change checks.
        r.time.advance(1s);
        if (!handled || (key == Qt::Key_Escape && !playing)) {
            // Nothing happened: no sound, nothing to save.
            QCOMPARE(r.audio.log, logBefore);
            QVERIFY(r.store.written.isEmpty());
        }
    }

    // The play button shows stop exactly while the metronome runs and toggles it.
    void playButtonTogglesTheMetronome() {
        HomeRig r(noCountIn);
        // Before any press the button shows play.
        QVERIFY(!r.transport.playShowsStop());
        r.transport.onPlayButton();
        r.time.runDue();
        QVERIFY(r.home.running() && r.transport.playShowsStop());
        QCOMPARE(r.loopStarts(), 1);
        r.transport.onPlayButton();
        r.time.runDue();
        QVERIFY(!r.home.running() && !r.transport.playShowsStop());
        // Stopping leaves no audio voices behind.
        QVERIFY(r.audio.voices.empty());
    }

    void wakeLockAndTickerFollowPlayback_data() {
        QTest::addColumn<bool>("countIn");
        QTest::addRow("with count-in") << true;
        QTest::addRow("without count-in") << false;
    }
    void wakeLockAndTickerFollowPlayback() {
        QFETCH(bool, countIn);
        HomeRig r([&](MemoryStore& s) {
            s.setBool("countInEnabled", countIn);
            s.setBool("flashEnabled", true);
            s.setInt("bpm", 60);
        });
        QVERIFY(!r.ticker.isActive());
        QVERIFY(!r.wakeLock.isEnabled());
        r.transport.startMetronome();
        // The wake lock and ticker turn on inside startMetronome itself, before any runDue.
        QVERIFY(r.wakeLock.isEnabled());
        QVERIFY(r.ticker.isActive());
        r.time.runDue();
        // At 1,050 ms and 60 BPM the display is on beat 1 either way. With a count-in it is the
        // second count-in beat, with the flash held at 0. Without one it is the loop's beat 1, 50
        // ms into its 120 ms flash.
        r.frameAfter(1050ms);
        QCOMPARE(r.transport.currentBeat(), 1);
        QCOMPARE(r.transport.flashLevel() > 0, !countIn);

        r.transport.stopMetronome();
        // The idle display shows at once, without waiting for a frame.
        QCOMPARE(r.transport.currentBeat(), -1);
        QCOMPARE(r.transport.flashLevel(), 0.0);
        QVERIFY(!r.wakeLock.isEnabled());
        QVERIFY(!r.ticker.isActive());
        // frame() returns false once the ticker is stopped.
        QVERIFY(!r.ticker.frame());
        r.time.runDue();
        QVERIFY(r.audio.voices.empty());
        // One enable at the start and one disable at the stop, with no extra toggles between.
        QCOMPARE(r.wakeLock.changes, 2);
    }
};

QTEST_GUILESS_MAIN(TestHomeTransport)
#include "test_home_transport.moc"
