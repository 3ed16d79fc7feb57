// The tab frame on virtual time: tab changes by tap and by swipe, with the question that
// protects a training session, and the tuner chip's opening and closing.
#include "home_rig.h"

#include "tuner/tuner_page.h"

#include <QTest>

using namespace pv;
using namespace pv::test;
using namespace std::chrono_literals;

class TestHomeTabs : public QObject {
    Q_OBJECT
    enum Playing { nothing, metronome, trainer, trainerPaused };

    // Starts the given playback on the given tab, with the count-in switched off so that a
    // count-in heard later can only be the one a resume asks for.
    static void setUp(HomeRig& r, int tab, Playing playing) {
        r.home.tabs()->requestTabChange(tab);
        r.time.runDue();
        if (playing == metronome)
            r.transport.startMetronome();
        else if (playing != nothing)
            r.home.trainer()->startPractice();
        r.time.runDue();
        if (playing == trainerPaused) {
            r.home.trainer()->togglePause();
            r.time.runDue();
        }
        r.time.advance(2s);
        QCOMPARE(r.home.running(), playing != nothing);
    }

private slots:
    void tabAtPosition_data() {
        QTest::addColumn<double>("position");
        QTest::addColumn<int>("tab");
        QTest::addRow("start") << 0.0 << 0;
        QTest::addRow("just short of half") << 0.49 << 0;
        QTest::addRow("exactly half") << 0.5 << 1;
        QTest::addRow("overscroll left") << -0.2 << 0;
        QTest::addRow("overscroll right") << 1.3 << 1;
    }
    void tabAtPosition() {
        QFETCH(double, position);
        QFETCH(int, tab);
        QCOMPARE(HomeTabs::tabAtPosition(position), tab);
    }

    // A tap on a tab label, or a swipe of the pages (positions the view reports while the
    // user drags, the last one where it settled), with what plays and the answer given to
    // "End tempo training?" ("" = no question expected).
    void tabChange_data() {
        QTest::addColumn<int>("fromTab");
        QTest::addColumn<int>("playing");
        QTest::addColumn<QList<double>>("swipe"); // empty: a tap on the other tab
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("tab");        // accepted afterwards
        QTest::addColumn<int>("page");       // shown afterwards
        QTest::addColumn<bool>("running");   // afterwards
        QTest::addColumn<bool>("countedIn"); // the trainer resumed with a count-in measure
        // The count-in owed to the metronome's next start survives (only a tap to the
        // trainer tab and a stop of the metronome forget it).
        QTest::addColumn<bool>("owed");
        using L = QList<double>;
        QTest::addRow("tap, nothing plays")
            << 0 << int(nothing) << L{} << "" << 1 << 1 << false << false << false;
        QTest::addRow("tap, metronome stops")
            << 0 << int(metronome) << L{} << "" << 1 << 1 << false << false << false;
        QTest::addRow("tap, training ended")
            << 1 << int(trainer) << L{} << "enter" << 0 << 0 << false << false << true;
        QTest::addRow("tap, stay in training")
            << 1 << int(trainer) << L{} << "button" << 1 << 1 << true << true << true;
        QTest::addRow("tap, Esc stays")
            << 1 << int(trainer) << L{} << "escape" << 1 << 1 << true << true << true;
        QTest::addRow("tap, paused session stays and resumes")
            << 1 << int(trainerPaused) << L{} << "escape" << 1 << 1 << true << true << true;
        QTest::addRow("swipe, nothing plays")
            << 0 << int(nothing) << L{0.3, 0.8, 1.0} << "" << 1 << 1 << false << false << true;
        QTest::addRow("swipe, metronome stops")
            << 0 << int(metronome) << L{0.4, 1.0} << "" << 1 << 1 << false << false << false;
        QTest::addRow("swipe back, metronome plays on")
            << 0 << int(metronome) << L{0.4, 0.0} << "" << 0 << 0 << true << false << true;
        QTest::addRow("swipe back, training resumes")
            << 1 << int(trainer) << L{0.7, 0.0} << "" << 1 << 1 << true << true << true;
        QTest::addRow("swipe, training ended")
            << 1 << int(trainer) << L{0.5, 1.0} << "confirm" << 0 << 0 << false << false << true;
        QTest::addRow("swipe, stay animates back")
            << 1 << int(trainer) << L{0.5, 1.0} << "escape" << 1 << 1 << true << true << true;
        QTest::addRow("wobble below the pause distance")
            << 1 << int(trainer) << L{0.02, 0.0} << "" << 1 << 1 << true << false << true;
    }
    void tabChange() {
        QFETCH(int, fromTab);
        QFETCH(int, playing);
        QFETCH(QList<double>, swipe);
        QFETCH(QString, answer);
        QFETCH(int, tab);
        QFETCH(int, page);
        QFETCH(bool, running);
        QFETCH(bool, countedIn);
        QFETCH(bool, owed);
        HomeRig r(noCountIn);
        HomeTabs& tabs = *r.home.tabs();
        setUp(r, fromTab, Playing(playing));
        r.home.requestCountInOnStart();
        const int toTab = 1 - fromTab;

        if (swipe.isEmpty()) {
            tabs.requestTabChange(toTab);
        } else {
            tabs.swipeStarted();
            // Positions as fractions of the way to the other tab.
            for (double position : swipe.mid(0, swipe.size() - 1)) {
                tabs.swipeMoved(fromTab + (toTab - fromTab) * position);
                r.time.runDue();
                // A training session falls silent as soon as the page moves, before the
                // user lets go; a metronome plays until the swipe ends.
                if (playing == trainer && position >= HomeTabs::swipePauseDistance)
                    QVERIFY(!r.home.playing());
                if (playing == metronome)
                    QVERIFY(r.home.playing());
            }
            tabs.swipeEnded(fromTab + (toTab - fromTab) * swipe.last());
        }
        r.time.runDue();
        if (!answer.isEmpty()) {
            // The question waits with the sound paused and the tabs blocked.
            QCOMPARE(r.questions.asked.size(), 1);
            QCOMPARE(r.questions.asked[0].kind, QStringLiteral("confirm"));
            QVERIFY(!r.home.playing());
            QVERIFY(r.home.tabChangeBusy());
            tabs.requestTabChange(toTab);
            r.home.tuner()->open();
            r.time.runDue();
            QVERIFY(!r.home.tuner()->page());
            QVERIFY(r.questions.answerOpen(answer));
        }
        r.time.runDue();
        r.time.advance(50ms);
        QCOMPARE(r.questions.asked.size(), answer.isEmpty() ? 0 : 1);
        QVERIFY(!r.home.tabChangeBusy());
        QVERIFY(!tabs.swipeTracked());
        QCOMPARE(tabs.tabIndex(), tab);
        QCOMPARE(tabs.pageIndex(), page);
        QCOMPARE(r.home.running(), running);
        QCOMPARE(r.home.trainer()->planActive(), running && playing >= trainer);
        if (running)
            QVERIFY(r.home.playing());
        QCOMPARE(r.home.trainer()->banner(), countedIn);
        QCOMPARE(r.home.countInOnStart(), owed);
    }

    void tappingTheShownTabDoesNothing() {
        HomeRig r(noCountIn);
        setUp(r, 0, metronome);
        r.home.tabs()->requestTabChange(0);
        r.time.runDue();
        QVERIFY(r.home.playing());
        QVERIFY(!r.home.tabChangeBusy());
    }

    // Opening the tuner silences what plays: the metronome stops and its next start counts
    // in (count-in switched off here); a playing trainer pauses and resumes with a count-in.
    // A double tap opens one page; closing it stops the tuner voice.
    void tunerChipSilencesAndOpensOnePage_data() {
        QTest::addColumn<bool>("trainer");
        QTest::addRow("metronome") << false;
        QTest::addRow("trainer") << true;
    }
    void tunerChipSilencesAndOpensOnePage() {
        QFETCH(bool, trainer);
        HomeRig r(noCountIn);
        if (trainer)
            r.home.trainer()->startPractice();
        else
            r.transport.startMetronome();
        r.time.runDue();
        QVERIFY(r.home.playing());

        r.home.tuner()->open();
        r.home.tuner()->open(); // the second tap of a double click
        QVERIFY(r.home.tabChangeBusy());
        r.time.runDue();
        QVERIFY(r.home.tuner()->page());
        QVERIFY(!r.home.tabChangeBusy());
        QCOMPARE(r.home.running(), trainer);
        QVERIFY(!r.home.playing());
        TunerPageState* page = r.home.tuner()->page();
        r.home.tuner()->open();
        r.time.runDue();
        QCOMPARE(r.home.tuner()->page(), page);

        page->selectString(0);
        r.time.runDue();
        QVERIFY(r.home.engine().hasTunerVoice());
        page->close(true);
        r.time.advance(100ms);
        QVERIFY(!r.home.tuner()->page());
        QVERIFY(!r.home.engine().hasTunerVoice());
        r.time.advance(10s);
        QVERIFY(!r.home.engine().hasTunerVoice());

        // The next start (or resume) counts in although the count-in is off.
        if (trainer) {
            QVERIFY(r.home.trainer()->countInOnResume());
            r.home.trainer()->togglePause();
            r.time.runDue();
            QVERIFY(r.home.trainer()->banner());
        } else {
            r.transport.startMetronome();
            r.time.runDue();
            QVERIFY(r.transport.countingIn());
        }
    }
};

QTEST_GUILESS_MAIN(TestHomeTabs)
#include "test_home_tabs.moc"
