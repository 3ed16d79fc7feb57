// The trainer settings: the setters' limits and their push and pull of the range, the
// readouts, and the plan summary as the settings and the meter give it.
#include "home/practice_setup.h"
#include "home_rig.h"

#include <QTest>
#include <cmath>

using namespace pv;
using namespace pv::test;
using namespace std::chrono_literals;

namespace {

// NaN, handed to the setters by the rows named "no number". Those rows expect the defaults to stay
// and no save to become pending.
constexpr double noNumber = std::numeric_limits<double>::quiet_NaN();

// The members initialise in declaration order, so rig is built first and setup then refers to the
// practice setup of that rig's home.
struct Setup {
    HomeRig rig;
    PracticeSetup& setup = *rig.home.practiceSetup();

    // The seed writes into the store that the rig starts from. summary uses it to pick the meter.
    explicit Setup(const std::function<void(MemoryStore&)>& seed = {}) : rig(seed) {}
    // What the store holds once the debounced save has run.
    std::pair<qint64, qint64> storedRange() {
        // Advancing virtual time by saveDelay lets the debounced save run. A key the store lacks
        // reads as -1, so a save that never happened fails the comparison.
        rig.time.advance(HomePageState::saveDelay);
        return {rig.store.values.getInt("practiceStartBpm").value_or(-1),
                rig.store.values.getInt("practiceEndBpm").value_or(-1)};
    }
};

} // namespace

// Every slot builds its own Setup, so no row sees what another row changed.
class TestPracticeSetup : public QObject {
    Q_OBJECT
private slots:
    // From the default range 60..120. A start above the target pushes it, a target below the
    // start pulls it; both clamp to 20..400 and round; what is shown is what gets stored.
    // Typed text applies only as a whole number.
    void rangeSetters_data() {
        // setter picks the call. Values with a "startText:" or "endText:" prefix carry the typed
        // text after the colon, and value is then unused.
        QTest::addColumn<QString>("setter");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addRow("start below the target") << "start" << 80.0 << 80 << 120;
        QTest::addRow("start above the target pushes it") << "start" << 150.0 << 150 << 150;
        QTest::addRow("start equal to the target") << "start" << 120.0 << 120 << 120;
        QTest::addRow("target above the start") << "end" << 200.0 << 60 << 200;
        QTest::addRow("target below the start pulls it") << "end" << 40.0 << 40 << 40;
        QTest::addRow("start under 20") << "start" << 5.0 << 20 << 120;
        QTest::addRow("start over 400 takes the target along") << "start" << 999.0 << 400 << 400;
        QTest::addRow("target under 20 pulls the start to 20") << "end" << -3.0 << 20 << 20;
        QTest::addRow("target over 400") << "end" << 401.0 << 60 << 400;
        QTest::addRow("a half rounds up") << "start" << 70.5 << 71 << 120;
        QTest::addRow("a wheel's real rounds") << "end" << 99.4 << 60 << 99;
        QTest::addRow("no number changes nothing") << "start" << noNumber << 60 << 120;
        QTest::addRow("typed 5") << "startText:5" << 0.0 << 20 << 120;
        QTest::addRow("typed 999") << "endText:999" << 0.0 << 60 << 400;
        QTest::addRow("typed leading zeros") << "startText:007" << 0.0 << 20 << 120;
        QTest::addRow("typed 90 into the target") << "endText:90" << 0.0 << 60 << 90;
        // The text is far too long for any integer, yet it is applied and clamps to 400. changed
        // is true because 400 differs from 120.
        QTest::addRow("typed more digits than a number holds")
            << "endText:99999999999999999999999" << 0.0 << 60 << 400;
        // These three rows keep 60..120, so changed is false and the apply call must return false.
        QTest::addRow("empty text applies nothing") << "startText:" << 0.0 << 60 << 120;
        QTest::addRow("a sign applies nothing") << "startText:-50" << 0.0 << 60 << 120;
        QTest::addRow("a fraction applies nothing") << "endText:1.5" << 0.0 << 60 << 120;
    }
    void rangeSetters() {
        QFETCH(QString, setter);
        QFETCH(double, value);
        QFETCH(int, start);
        QFETCH(int, end);
        // changed compares the row's expected pair with the default 60..120. For example, "start
        // equal to the target" gives 120..120, and start 120 ≠ 60 makes it true. The same flag is
        // the expected return of the text calls and the expected savePending.
        const bool changed = start != 60 || end != 120;
        Setup s;
        if (setter == "start") {
            s.setup.setPracticeStart(value);
        } else if (setter == "end") {
            s.setup.setPracticeEnd(value);
        } else {
            // section takes what follows the first colon: "startText:" yields an empty string, and
            // "endText:1.5" yields "1.5".
            const QString text = setter.section(':', 1);
            const bool applied = setter.startsWith("start") ? s.setup.applyStartText(text)
                                                            : s.setup.applyEndText(text);
            QCOMPARE(applied, changed);
        }
        QCOMPARE(s.setup.practiceStart(), start);
        QCOMPARE(s.setup.practiceEnd(), end);
        // This is checked before any virtual time passes, so the change must be pending and not
        // yet written.
        QCOMPARE(s.rig.home.savePending(), changed);
        // storedRange advances the clock, so it runs only when a save is expected. What is stored
        // must match what is shown.
        if (changed)
            QCOMPARE(s.storedRange(), std::make_pair(qint64(start), qint64(end)));
    }

    void minutesAndSmoothness_data() {
        QTest::addColumn<QString>("setter");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("shown");
        QTest::addRow("minutes in range") << "minutes" << 12.0 << 12.0;
        QTest::addRow("minutes round half up") << "minutes" << 2.5 << 3.0;
        QTest::addRow("minutes round down") << "minutes" << 2.4 << 2.0;
        QTest::addRow("minutes under 1") << "minutes" << 0.0 << 1.0;
        QTest::addRow("minutes over 30") << "minutes" << 31.0 << 30.0;
        // A NaN leaves the default of 5 minutes. Every other row, clamped or rounded, leaves a
        // save pending.
        QTest::addRow("minutes no number") << "minutes" << noNumber << 5.0;
        QTest::addRow("smoothness in range") << "smoothness" << 0.25 << 0.25;
        QTest::addRow("smoothness under 0") << "smoothness" << -0.2 << 0.0;
        QTest::addRow("smoothness over 1") << "smoothness" << 1.7 << 1.0;
        QTest::addRow("smoothness no number") << "smoothness" << noNumber << 0.5;
    }
    void minutesAndSmoothness() {
        QFETCH(QString, setter);
        QFETCH(double, value);
        QFETCH(double, shown);
        Setup s;
        if (setter == "minutes") {
            s.setup.setPracticeMinutes(value);
            // practiceMinutes returns whole minutes, so the double column is cast before
            // comparing.
            QCOMPARE(s.setup.practiceMinutes(), int(shown));
        } else {
            s.setup.setSmoothness(value);
            QCOMPARE(s.setup.smoothness(), shown);
        }
        // A save is pending exactly when the value was a number. Each numeric row here differs
        // from the defaults of 5 minutes and 0.5.
        QVERIFY(s.rig.home.savePending() == !std::isnan(value));
    }

    void smoothnessReadout_data() {
        QTest::addColumn<double>("smoothness");
        QTest::addColumn<QString>("key");
        // The rows sit on both sides of each boundary: 0.33 is still stepped, 0.34 is medium, 0.66
        // is still medium and 0.67 is smooth.
        QTest::addRow("0") << 0.0 << "smoothnessStepped";
        QTest::addRow("0.33") << 0.33 << "smoothnessStepped";
        QTest::addRow("0.34") << 0.34 << "smoothnessMedium";
        QTest::addRow("0.66") << 0.66 << "smoothnessMedium";
        QTest::addRow("0.67") << 0.67 << "smoothnessSmooth";
        QTest::addRow("1") << 1.0 << "smoothnessSmooth";
    }
    void smoothnessReadout() {
        QFETCH(double, smoothness);
        QFETCH(QString, key);
        Setup s;
        s.setup.setSmoothness(smoothness);
        QCOMPARE(s.setup.smoothnessKey(), key);
    }

    // The summary follows the settings and the meter: the beats per measure change the
    // measures and the total, never the number of stages.
    void summary_data() {
        // Every row satisfies stages = (end − start) / increment + 1. For the defaults that is
        // (120 − 60) / 6 + 1 = 11, and for 40..400 it is 360 / 10 + 1 = 37.
        QTest::addColumn<QString>("timeSignature");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<double>("smoothness");
        QTest::addColumn<int>("increment");
        QTest::addColumn<int>("stages");
        QTest::addColumn<QString>("total");
        // Only the meter differs across the first three rows. Increment and stages stay the same
        // while the total moves: 5:04 in 4/4, 5:00 in 3/4 and 4:58 in 7/8.
        QTest::addRow("defaults") << "fourFour" << 60 << 120 << 5 << 0.5 << 6 << 11 << "5:04";
        QTest::addRow("3/4") << "threeFour" << 60 << 120 << 5 << 0.5 << 6 << 11 << "5:00";
        QTest::addRow("7/8") << "sevenEight" << 60 << 120 << 5 << 0.5 << 6 << 11 << "4:58";
        QTest::addRow("start equals target")
            << "fourFour" << 100 << 100 << 5 << 0.5 << 6 << 1 << "5:00";
        QTest::addRow("stepped, 30 min")
            << "fourFour" << 40 << 400 << 30 << 0.0 << 10 << 37 << "29:54";
        // One measure per stage at least: the total overshoots the minute.
        QTest::addRow("smooth, 1 min") << "fourFour" << 60 << 120 << 1 << 1.0 << 1 << 61 << "2:49";
    }
    void summary() {
        QFETCH(QString, timeSignature);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(int, minutes);
        QFETCH(double, smoothness);
        Setup s([&](MemoryStore& store) { store.setString("timeSignature", timeSignature); });
        // The target is set before the start. Because each setter pushes or pulls the other, the
        // final pair matches the row's pair because every row keeps start ≤ end.
        s.setup.setPracticeEnd(end);
        s.setup.setPracticeStart(start);
        s.setup.setPracticeMinutes(minutes);
        s.setup.setSmoothness(smoothness);
        // QTEST compares the result with the current row's column of that name.
        QTEST(s.setup.stepIncrement(), "increment");
        QTEST(s.setup.stageCount(), "stages");
        QTEST(s.setup.totalText(), "total");
    }

    void formatSeconds_data() {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        // The format is minutes:seconds with two-digit seconds. Minutes never roll over into
        // hours, so 3600 gives 60:00, and a negative count shows 0:00.
        QTest::addRow("304") << 304 << "5:04";
        QTest::addRow("75") << 75 << "1:15";
        QTest::addRow("3600") << 3600 << "60:00";
        QTest::addRow("59") << 59 << "0:59";
        QTest::addRow("0") << 0 << "0:00";
        QTest::addRow("negative") << -5 << "0:00";
    }
    void formatSeconds() {
        QFETCH(int, seconds);
        QTEST(PracticeSetup::formatSeconds(seconds), "text");
    }
};

// The slots run under a QCoreApplication with no GUI.
QTEST_GUILESS_MAIN(TestPracticeSetup)
#include "test_practice_setup.moc"
