// The tab row's neighbours on virtual time: the tuner chip's opening and closing.
#include "home_rig.h"

#include "tuner/tuner_page.h"

#include <QTest>

using namespace pv;
using namespace pv::test;
using namespace std::chrono_literals;

class TestHomeTabs : public QObject {
    Q_OBJECT
private slots:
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
        HomeTabs& tabs = *r.home.tabs();
        if (trainer)
            r.home.trainer()->startPractice();
        else
            r.transport.startMetronome();
        r.time.runDue();
        QVERIFY(r.home.playing());

        tabs.openTuner();
        tabs.openTuner(); // the second tap of a double click
        QVERIFY(tabs.tabChangeBusy());
        r.time.runDue();
        QVERIFY(tabs.tunerPage());
        QVERIFY(!tabs.tabChangeBusy());
        QCOMPARE(r.home.running(), trainer);
        QVERIFY(!r.home.playing());
        TunerPageState* page = tabs.tunerPage();
        tabs.openTuner();
        r.time.runDue();
        QCOMPARE(tabs.tunerPage(), page);

        page->selectString(0);
        r.time.runDue();
        QVERIFY(r.home.engine().hasTunerVoice());
        page->close(true);
        r.time.advance(100ms);
        QVERIFY(!tabs.tunerPage());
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
