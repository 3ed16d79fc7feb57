#include "audio/metronome_engine.h"
#include "core/manual_time.h"
#include "support/scripted_audio_device.h"
#include "tuner/pluck_testing.h"
#include "tuner/tuner_tone.h"

#include <QTest>
#include <memory>

using namespace pv;
using test::pluckOf;
using namespace std::chrono_literals;

// The tuner's tone on a real engine over a scripted device, in virtual time.
class TestTunerTone : public QObject {
    Q_OBJECT

    std::unique_ptr<ManualTime> time;
    std::unique_ptr<test::ScriptedAudioDevice> device;
    std::unique_ptr<MetronomeEngine> engine;
    std::unique_ptr<TunerTone> tone;

    int plays() const { return int(device->log.filter(QRegularExpression("^play ")).size()); }
    QByteArray sounding() const { return test::soundingTone(*device); }

private slots:
    void init() {
        time = std::make_unique<ManualTime>();
        device = std::make_unique<test::ScriptedAudioDevice>();
        engine = std::make_unique<MetronomeEngine>(*device, *time, *time);
        tone = std::make_unique<TunerTone>(*engine, *time);
    }
    void cleanup() {
        tone.reset();
        engine.reset();
    }

    // A tap sounds the string at once and again every 3.5 s; the peg flashes for 300 ms
    // after each pluck.
    void tapRepeatsEveryThreeAndAHalfSeconds() {
        tone->selectString(5);
        QCOMPARE(tone->activeString(), 5);
        QCOMPARE(tone->readout(), QStringLiteral("E2 · 82.4 Hz"));
        QVERIFY(tone->plucking());
        time->runDue();
        QCOMPARE(sounding(), pluckOf(TunerInstrument::guitar, 40, 440));
        time->advance(299ms);
        QVERIFY(tone->plucking());
        time->advance(1ms);
        QVERIFY(!tone->plucking());
        time->advance(3199ms);
        QCOMPARE(plays(), 1);
        time->advance(1ms);
        QCOMPARE(plays(), 2);
        QVERIFY(tone->plucking());
        time->advance(3500ms * 10);
        QCOMPARE(plays(), 12);
        QCOMPARE(device->voices.size(), size_t(1)); // each pluck replaced the one before
    }

    // Two quick taps on different pegs leave exactly one repeating tone, for the second.
    void twoQuickTapsLeaveOneTone() {
        tone->selectString(0);
        time->advance(100ms);
        tone->selectString(3);
        time->runDue();
        QCOMPARE(sounding(), pluckOf(TunerInstrument::guitar, 50, 440));
        time->advance(3400ms);
        QCOMPARE(plays(), 2); // no repeat from the first tap's timer
        time->advance(100ms);
        QCOMPARE(plays(), 3);
        time->advance(3500ms * 4);
        QCOMPARE(plays(), 7);
        QCOMPARE(sounding(), pluckOf(TunerInstrument::guitar, 50, 440));
    }

    // Taps within one event-loop turn: the engine plays only the newest.
    void tapsBeforeTheEngineRuns() {
        tone->selectString(0);
        tone->selectString(1);
        time->runDue();
        QCOMPARE(plays(), 1);
        QCOMPARE(sounding(), pluckOf(TunerInstrument::guitar, 59, 440));
    }

    void tapOnTheSoundingStringSilences() {
        tone->selectString(2);
        time->advance(1000ms);
        tone->selectString(2);
        QCOMPARE(tone->activeString(), std::nullopt);
        QCOMPARE(tone->readout(), QString());
        QVERIFY(!tone->isRepeating());
        time->runDue();
        QCOMPARE(sounding(), QByteArray());
        time->advance(10s);
        QCOMPARE(plays(), 1);
    }

    // Another instrument silences at once; another count or tuning ends the repetition but
    // lets the last tone ring out.
    void otherControls_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("ringsOut");
        QTest::addColumn<int>("count");
        QTest::addRow("instrument") << "instrument" << false << 4;
        QTest::addRow("string count") << "count" << true << 7;
        QTest::addRow("tuning") << "tuning" << true << 6;
    }
    void otherControls() {
        QFETCH(QString, control);
        QFETCH(bool, ringsOut);
        QFETCH(int, count);
        tone->selectString(1);
        time->advance(1000ms);
        if (control == "instrument")
            tone->selectInstrument(TunerInstrument::bass);
        else if (control == "count")
            tone->selectCount(7);
        else
            tone->selectTuning(3);
        QCOMPARE(tone->activeString(), std::nullopt);
        QVERIFY(!tone->isRepeating());
        time->runDue();
        QCOMPARE(sounding().isEmpty(), !ringsOut);
        QCOMPARE(tone->selection().count, count);
        time->advance(10s);
        QCOMPARE(plays(), 1);
    }

    // Another pitch plucks again at once; the repetition keeps its rhythm, and the flash
    // lasts 300 ms after the newest pluck.
    void otherPitchPlucksAtOnce() {
        tone->selectString(5);
        time->advance(1000ms);
        tone->selectRefHz(432);
        time->runDue();
        QCOMPARE(plays(), 2);
        QCOMPARE(sounding(), pluckOf(TunerInstrument::guitar, 40, 432));
        QCOMPARE(tone->readout(), QStringLiteral("E2 · 80.9 Hz"));
        time->advance(299ms);
        QVERIFY(tone->plucking());
        time->advance(2200ms);
        QCOMPARE(plays(), 2);
        time->advance(1ms); // 3.5 s after the tap
        QCOMPARE(plays(), 3);

        tone->selectRefHz(432); // unchanged: nothing happens
        time->runDue();
        QCOMPARE(plays(), 3);
        tone->stopTone();
        tone->selectRefHz(440); // nothing sounding: nothing plucked
        time->runDue();
        QCOMPARE(plays(), 3);
    }

    // When the tone control goes away with its page, no repeat outlives it.
    void destroyedToneStopsRepeating() {
        tone->selectString(0);
        time->runDue();
        tone.reset();
        time->advance(10s);
        QCOMPARE(plays(), 1);
    }
};

QTEST_GUILESS_MAIN(TestTunerTone)
#include "test_tuner_tone.moc"
