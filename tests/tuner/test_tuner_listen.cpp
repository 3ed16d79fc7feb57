// The tuner page in Listen mode over a scripted microphone, a real engine on a scripted
// device and virtual time: what it shows of the heard note against the selection, when the
// microphone is open, and what a microphone that fails leaves on the page.
#include "audio/metronome_engine.h"
#include "core/manual_time.h"
#include "pitch/pitch_detector.h"
#include "settings/recording_store.h"
#include "support/scripted_audio_device.h"
#include "support/scripted_capture.h"
#include "tuner/pitch_listener.h"
#include "tuner/pluck_testing.h"
#include "tuner/tuner_page.h"
#include "tuner/tuner_page_world.h"

#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <memory>

using namespace pv;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(pv::CaptureOpen)

namespace {

double centsAbove(double hz, int midiNote, double refHz) {
    return 1200 * std::log2(hz / freqOf(midiNote, refHz));
}

double detuned(int midiNote, double cents, double refHz = 440) {
    return freqOf(midiNote, refHz) * std::pow(2.0, cents / 1200);
}

} // namespace

class TestTunerListen : public QObject, test::TunerPageWorld {
    Q_OBJECT

    void open() { page = std::make_unique<TunerPageState>(*engine, *store, *time, *mic, *time); }

private slots:
    void init() { make(); }
    void cleanup() { clear(); }

    // The heard note in the page's names, against the selected A4 and tuning, with the
    // nearest string of the tuning lit.
    void heardNote_data() {
        QTest::addColumn<QString>("instrument");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("refHz");
        QTest::addColumn<double>("hz");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("octave");
        QTest::addColumn<QString>("hzText");
        QTest::addColumn<double>("cents");
        QTest::addColumn<bool>("inTune");
        QTest::addColumn<int>("string");

        QTest::addRow("A2 12 cents sharp") << "guitar" << 6 << 440 << detuned(45, 12) << "A" << 2
                                           << "110.8 Hz" << 12.0 << false << 4;
        QTest::addRow("E4 in tune at A4 = 442 Hz") << "guitar" << 6 << 442 << detuned(64, 0, 442)
                                                   << "E" << 4 << "331.1 Hz" << 0.0 << true << 0;
        QTest::addRow("440 Hz A2 reads sharp at A4 = 432 Hz")
            << "guitar" << 6 << 432 << 110.0 << "A" << 2 << "110.0 Hz" << centsAbove(110, 45, 432)
            << false << 4;
        QTest::addRow("2.9 cents flat is in tune") << "guitar" << 6 << 440 << detuned(50, -2.9)
                                                   << "D" << 3 << "146.6 Hz" << -2.9 << true << 3;
        QTest::addRow("3.5 cents flat is not") << "guitar" << 6 << 440 << detuned(50, -3.5) << "D"
                                               << 3 << "146.5 Hz" << -3.5 << false << 3;
        QTest::addRow("a sharp between two strings lights the nearer")
            << "guitar" << 6 << 440 << detuned(54, 20) << "F#" << 3 << "187.1 Hz" << 20.0 << false
            << 2;
        QTest::addRow("5-string bass low B")
            << "bass" << 5 << 440 << detuned(23, -8) << "B" << 0 << "30.7 Hz" << -8.0 << false << 4;
        QTest::addRow("ukulele, 40 cents flat of C4")
            << "ukulele" << 4 << 440 << detuned(60, -40) << "C" << 4 << "255.7 Hz" << -40.0 << false
            << 2;
    }
    void heardNote() {
        QFETCH(QString, instrument);
        QFETCH(int, count);
        QFETCH(int, refHz);
        QFETCH(double, hz);
        QFETCH(QString, name);
        QFETCH(int, octave);
        QFETCH(QString, hzText);
        QFETCH(double, cents);
        QFETCH(bool, inTune);
        QFETCH(int, string);
        store->values.setString(tunerKeys::instrument, instrument);
        store->values.setInt(tunerKeys::count, count);
        store->values.setInt(tunerKeys::refHz, refHz);
        mic->sound = test::harmonicNote(hz);
        open();
        QVERIFY(!page->heard());
        QCOMPARE(page->activeStringIndex(), -1);

        page->setListening(true);
        time->advance(1500ms);
        QVERIFY(page->heard());
        QCOMPARE(page->heardName(), name);
        QCOMPARE(page->heardOctave(), octave);
        QCOMPARE(page->heardHz(), hzText);
        QVERIFY2(std::abs(page->heardCents() - cents) < 0.5,
                 qPrintable(QString::number(page->heardCents())));
        QCOMPARE(page->heardInTune(), inTune);
        QCOMPARE(page->activeStringIndex(), string);
    }

    // The reference pitch is the one chosen now: changing it moves the reading at once.
    void referenceChangeMovesTheReading() {
        mic->sound = test::harmonicNote(110.0);
        open();
        page->setListening(true);
        time->advance(1000ms);
        QVERIFY(std::abs(page->heardCents()) < 0.5);
        QSignalSpy heard(page.get(), &TunerPageState::heardChanged);
        page->selectRefPitch(int(std::find(refPitchChoices.begin(), refPitchChoices.end(), 444) -
                                 refPitchChoices.begin()));
        QVERIFY(heard.count() >= 1);
        QVERIFY(std::abs(page->heardCents() - centsAbove(110, 45, 444)) < 0.5);
    }

    // Listen stops the tone that sounds, and while it is on a peg plays nothing; off again,
    // the pegs play.
    void listeningSilencesThePegs() {
        open();
        page->selectString(5);
        time->runDue();
        QCOMPARE(sounding(), test::pluckOf(TunerInstrument::guitar, 40, 440));

        page->setListening(true);
        time->runDue();
        QCOMPARE(sounding(), QByteArray());
        QVERIFY(!page->tone().isRepeating());
        page->selectString(4);
        time->advance(4000ms);
        QCOMPARE(sounding(), QByteArray());

        page->setListening(false);
        page->selectString(4);
        time->runDue();
        QCOMPARE(sounding(), test::pluckOf(TunerInstrument::guitar, 45, 440));
    }

    // The microphone is open only while Listen is on and the page is shown and not closing;
    // every way of leaving closes it at once, and a page shown again listens again.
    void microphoneLifecycle_data() {
        QTest::addColumn<QString>("how");
        QTest::addRow("switch off") << "off";
        QTest::addRow("close button") << "keep";
        QTest::addRow("Esc") << "escape";
        QTest::addRow("page destroyed") << "destroy";
        QTest::addRow("mini window") << "hidden";
    }
    void microphoneLifecycle() {
        QFETCH(QString, how);
        mic->sound = test::harmonicNote(110.0);
        open();
        QVERIFY(!mic->isOpen());
        page->setListening(true);
        QVERIFY(mic->isOpen());
        time->advance(800ms);
        QVERIFY(page->heard());

        if (how == "off")
            page->setListening(false);
        else if (how == "keep" || how == "escape")
            page->close(how == "keep");
        else if (how == "destroy")
            page.reset();
        else
            page->setPageShown(false);
        QVERIFY(!mic->isOpen());
        QCOMPARE(mic->closes, 1);
        if (!page)
            return;
        QVERIFY(!page->heard()); // no reading left on show
        QCOMPARE(page->activeStringIndex(), -1);
        time->advance(2000ms);
        QVERIFY(!mic->isOpen());

        // Once closing, the switch does nothing; a page shown again listens again, and so
        // does the switch turned on again.
        page->setPageShown(true);
        page->setListening(true);
        const bool reopens = how == "hidden" || how == "off";
        QCOMPARE(mic->isOpen(), reopens);
        if (reopens) {
            QVERIFY(page->listening());
            time->advance(800ms);
            QVERIFY(page->heard());
        }
    }

    // A microphone that cannot listen turns Listen off with a line that says why; the
    // reference tones play again and the next try opens afresh.
    void microphoneProblems_data() {
        QTest::addColumn<CaptureOpen>("answer");
        QTest::addColumn<int>("stopsAfterMs");
        QTest::addColumn<QString>("problem");
        QTest::addRow("none found") << CaptureOpen::noDevice << -1 << "tunerMicMissing";
        QTest::addRow("refused") << CaptureOpen::refused << -1 << "tunerMicRefused";
        QTest::addRow("stopped sending") << CaptureOpen::opened << 700 << "tunerMicStopped";
    }
    void microphoneProblems() {
        QFETCH(CaptureOpen, answer);
        QFETCH(int, stopsAfterMs);
        QFETCH(QString, problem);
        mic->answer = answer;
        mic->sound = test::harmonicNote(110.0);
        if (stopsAfterMs >= 0)
            mic->stopsAfterMicros = stopsAfterMs * 1000;
        open();
        page->setListening(true);
        time->advance(2000ms);
        QCOMPARE(page->listenProblem(), problem);
        QVERIFY(!page->listening());
        QVERIFY(!page->heard());
        QVERIFY(!mic->isOpen());

        page->selectString(0);
        time->runDue();
        QCOMPARE(sounding(), test::pluckOf(TunerInstrument::guitar, 64, 440));

        mic->answer = CaptureOpen::opened;
        mic->stopsAfterMicros.reset();
        page->setListening(true);
        QCOMPARE(page->listenProblem(), QString());
        QVERIFY(mic->isOpen());
        time->advance(800ms);
        QVERIFY(page->heard());
    }

    // A page made without a microphone says there is none.
    void pageWithoutMicrophone() {
        page = std::make_unique<TunerPageState>(*engine, *store, *time);
        page->setListening(true);
        QVERIFY(!page->listening());
        QCOMPARE(page->listenProblem(), QStringLiteral("tunerMicMissing"));
    }
};

QTEST_GUILESS_MAIN(TestTunerListen)
#include "test_tuner_listen.moc"
