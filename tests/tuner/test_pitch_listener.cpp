// The listener's rules on virtual time with a scripted microphone: when the microphone opens
// and closes, what a missing, refusing or silent device ends in, and what a note, its end and
// the stop leave on show.
#include "core/manual_time.h"
#include "support/scripted_capture.h"
#include "tuner/pitch_listener.h"

#include <QSignalSpy>
#include <QTest>
#include <cmath>

using namespace pv;
using namespace std::chrono_literals;
using Status = PitchListener::Status;

Q_DECLARE_METATYPE(pv::CaptureOpen)
Q_DECLARE_METATYPE(pv::PitchListener::Status)

namespace {

double centsBetween(double hz, double reference) {
    return 1200 * std::log2(hz / reference);
}

// A2 12 cents sharp.
const double a2Sharp = 110.0 * std::pow(2.0, 12 / 1200.0);

} // namespace

class TestPitchListener : public QObject {
    Q_OBJECT

private slots:
    // What the listener shows and whether the microphone is open after a given time, for each
    // way the microphone behaves.
    void rules_data() {
        QTest::addColumn<CaptureOpen>("answer");
        QTest::addColumn<double>("noteSeconds"); // -1: silence (zeros); 0: a note that goes on
        QTest::addColumn<int>("stopsAfterMs");   // -1: delivers throughout
        QTest::addColumn<int>("atMs");
        QTest::addColumn<Status>("status");
        QTest::addColumn<bool>("heard");
        QTest::addColumn<bool>("open");

        const auto opened = CaptureOpen::opened;
        QTest::addRow("a note sounding")
            << opened << 0.0 << -1 << 1000 << Status::listening << true << true;
        QTest::addRow("silence is not a stall")
            << opened << -1.0 << -1 << 3000 << Status::listening << false << true;
        QTest::addRow("no device")
            << CaptureOpen::noDevice << 0.0 << -1 << 1000 << Status::noDevice << false << false;
        QTest::addRow("refused") << CaptureOpen::refused << 0.0 << -1 << 1000 << Status::refused
                                 << false << false;
        // The held note goes at once with the stall: no frozen reading.
        // The last sound arrives with the poll at 600 ms.
        QTest::addRow("stalls, 0.48 s quiet")
            << opened << 0.0 << 600 << 1080 << Status::listening << true << true;
        QTest::addRow("stalls, 0.52 s quiet")
            << opened << 0.0 << 600 << 1120 << Status::stopped << false << false;
        // A sound server may take a while to start recording, not two seconds.
        QTest::addRow("nothing yet after 1.98 s")
            << opened << 0.0 << 0 << 1980 << Status::listening << false << true;
        QTest::addRow("nothing after 2.02 s")
            << opened << 0.0 << 0 << 2020 << Status::stopped << false << false;
        QTest::addRow("note held as it dies")
            << opened << 1.0 << -1 << 1800 << Status::listening << true << true;
        QTest::addRow("then cleared")
            << opened << 1.0 << -1 << 2500 << Status::listening << false << true;
    }
    void rules() {
        QFETCH(CaptureOpen, answer);
        QFETCH(double, noteSeconds);
        QFETCH(int, stopsAfterMs);
        QFETCH(int, atMs);
        QFETCH(Status, status);
        QFETCH(bool, heard);
        QFETCH(bool, open);

        ManualTime time;
        test::ScriptedCapture mic(time);
        mic.answer = answer;
        if (noteSeconds >= 0)
            mic.sound = test::harmonicNote(a2Sharp, noteSeconds);
        if (stopsAfterMs >= 0)
            mic.stopsAfterMicros = qint64(stopsAfterMs) * 1000;
        PitchListener listener(mic, time, time);
        listener.start();
        time.advance(Millis(atMs));

        QCOMPARE(listener.status(), status);
        QCOMPARE(listener.reading().has_value(), heard);
        QCOMPARE(mic.isOpen(), open);
        if (heard)
            QVERIFY2(std::abs(centsBetween(*listener.reading()->hz, a2Sharp)) < 1,
                     qPrintable(QString::number(*listener.reading()->hz)));
    }

    // While a note sounds, the reading is renewed at least 20 times a second.
    void readingsKeepComing() {
        ManualTime time;
        test::ScriptedCapture mic(time);
        mic.sound = test::harmonicNote(a2Sharp);
        PitchListener listener(mic, time, time);
        listener.start();
        time.advance(500ms);
        QVERIFY(listener.reading());
        QSignalSpy renewed(&listener, &PitchListener::readingChanged);
        time.advance(1000ms);
        QVERIFY2(renewed.count() >= 20, qPrintable(QString::number(renewed.count())));
    }

    // Stop closes the microphone and clears the reading; a start after a stop or a failure
    // opens it again from a fresh start (nothing of the earlier note is shown).
    void stopAndStartAgain() {
        ManualTime time;
        test::ScriptedCapture mic(time);
        mic.sound = test::harmonicNote(a2Sharp);
        PitchListener listener(mic, time, time);
        listener.start();
        listener.start(); // already listening: no second open
        QCOMPARE(mic.opens, 1);
        time.advance(600ms);
        QVERIFY(listener.reading());

        listener.stop();
        QCOMPARE(listener.status(), Status::off);
        QVERIFY(!listener.reading());
        QVERIFY(!mic.isOpen());
        time.advance(1000ms);
        QCOMPARE(time.pendingTimers(), 0);

        mic.sound = test::harmonicNote(220.0);
        listener.start();
        QCOMPARE(mic.opens, 2);
        time.advance(600ms);
        QVERIFY(listener.reading());
        QVERIFY(std::abs(centsBetween(*listener.reading()->hz, 220.0)) < 1);

        // The device refuses the next open: the status says so and nothing is open.
        listener.stop();
        mic.answer = CaptureOpen::refused;
        listener.start();
        QCOMPARE(listener.status(), Status::refused);
        mic.answer = CaptureOpen::opened;
        listener.start();
        QCOMPARE(listener.status(), Status::listening);
    }

    // An analysis running elsewhere reports from the event loop; one finished after a stop,
    // or after the listener has gone, changes nothing.
    void lateAnalysisIsDropped() {
        ManualTime time;
        test::ScriptedCapture mic(time);
        mic.sound = test::harmonicNote(a2Sharp);
        test::HeldExecutor held;
        mic.executorOverride = &held;
        {
            PitchListener listener(mic, time, time);
            listener.start();
            time.advance(600ms);
            QCOMPARE(held.waiting(), 1); // one analysis at a time; the rest waits for it
            held.finishAll();
            QVERIFY(listener.reading()); // all that waited goes in one analysis
            // Analysis that cannot keep up: only the newest second of sound waits for it.
            time.advance(40ms);
            QCOMPARE(held.waiting(), 1);
            time.advance(3000ms);
            QCOMPARE(held.waiting(), 1);
            held.finishAll();
            QVERIFY(listener.reading());
            QVERIFY(listener.reading()->sampleTime < 2 * CaptureDevice::captureRate);
            time.advance(40ms);
            QCOMPARE(held.waiting(), 1);
            listener.stop();
            held.finishAll();
            QVERIFY(!listener.reading());
            listener.start();
            time.advance(40ms);
        }
        held.finishAll(); // the listener has gone
        QVERIFY(!mic.isOpen());
    }
};

QTEST_GUILESS_MAIN(TestPitchListener)
#include "test_pitch_listener.moc"
