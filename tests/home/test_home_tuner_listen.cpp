// The listening tuner as the home screen opens it: the page takes the app's microphone, which
// closes while the window is the mini window and when the page goes.
#include "home/tabs.h"
#include "home/window_modes.h"
#include "home_rig.h"
#include "tuner/tuner_page.h"

#include <QTest>

using namespace pv;
using namespace std::chrono_literals;

class TestHomeTunerListen : public QObject {
    Q_OBJECT

private slots:
    void microphoneFollowsTheWindow_data() {
        QTest::addColumn<bool>("miniFirst"); // the window is the mini window when Listen goes on
        QTest::addRow("mini window while listening") << false;
        QTest::addRow("Listen switched on in the mini window") << true;
    }
    void microphoneFollowsTheWindow() {
        QFETCH(bool, miniFirst);
        test::HomeRig r(test::noCountIn);
        r.microphone.sound = test::harmonicNote(82.41);
        r.home.tuner()->open();
        r.time.runDue();
        TunerPageState* page = r.home.tuner()->page();
        QVERIFY(page);

        if (miniFirst)
            r.home.windowModes()->enterMini();
        page->setListening(true);
        QCOMPARE(r.microphone.isOpen(), !miniFirst);
        if (!miniFirst) {
            r.time.advance(800ms);
            QVERIFY(page->heard());
            r.home.windowModes()->enterMini();
            QVERIFY(!r.microphone.isOpen());
            QVERIFY(!page->heard());
        }
        r.home.windowModes()->exitMini();
        QVERIFY(r.microphone.isOpen());
        r.time.advance(800ms);
        QCOMPARE(page->heardName(), QStringLiteral("E"));

        page->close(true);
        QVERIFY(!r.microphone.isOpen());
        r.time.advance(1000ms);
        QVERIFY(!r.home.tuner()->page());
        QVERIFY(!r.microphone.isOpen());
    }

    // The next opening starts with the reference tones and a closed microphone.
    void everyOpeningStartsWithTheTones() {
        test::HomeRig r(test::noCountIn);
        r.home.tuner()->open();
        r.time.runDue();
        r.home.tuner()->page()->setListening(true);
        r.home.tuner()->page()->close(true);
        r.time.advance(1000ms);
        r.home.tuner()->open();
        r.time.runDue();
        QVERIFY(r.home.tuner()->page());
        QVERIFY(!r.home.tuner()->page()->listening());
        QVERIFY(!r.microphone.isOpen());
        QCOMPARE(r.microphone.opens, 1);
    }
};

QTEST_GUILESS_MAIN(TestHomeTunerListen)
#include "test_home_tuner_listen.moc"
