/*
 * Checks PracticePlan, which splits a climb from a start to a target tempo into stages of whole
 * measures, and PracticePausePoint, which finds where a paused stage resumes. stepBpmFor turns
 * smoothness into the BPM rise between stages. In the rows, generate gives each stage an equal
 * share of the chosen duration and rounds that share to whole measures at the stage's tempo, never
 * fewer than one. The expected values are exact milliseconds, so any change to the rounding fails
 * a row.
 */
#include "practice/practice_plan.h"

#include <QTest>

using namespace pv;
using namespace std::chrono_literals;

class TestPracticePlan : public QObject {
    Q_OBJECT
private slots:
    // The rows fit 10 − 9 × smoothness, rounded half up, with smoothness clamped to 0..1: 0.5
    // gives 5.5, which becomes 6, and 0.0556 gives 9.4996, which becomes 9.
    void stepBpmFor_data() {
        QTest::addColumn<double>("smoothness");
        QTest::addColumn<int>("increment");
        QTest::addRow("0") << 0.0 << 10;
        QTest::addRow("just below 0.0556") << 0.0555 << 10;
        QTest::addRow("0.0556") << 0.0556 << 9;
        QTest::addRow("0.5 rounds half up") << 0.5 << 6;
        QTest::addRow("just above 0.5") << 0.5001 << 5;
        QTest::addRow("0.9444") << 0.9445 << 1;
        QTest::addRow("1") << 1.0 << 1;
        QTest::addRow("stored 1.3 acts as 1") << 1.3 << 1;
        QTest::addRow("stored -0.2 acts as 0") << -0.2 << 10;
    }
    void stepBpmFor() {
        QFETCH(double, smoothness);
        QFETCH(int, increment);
        QCOMPARE(PracticePlan::stepBpmFor(smoothness), increment);
    }

    // 60 → 120 BPM over 5 minutes at smoothness 0.5 in 4/4. Stage 2 (66 BPM) falls exactly
    // on 7.5 measures and must round up to 8.
    void workedExample() {
        // Eleven stages share 300,000 ms, about 27,273 ms each; at 60 BPM a 4/4 measure lasts
        // 4,000 ms, so stage 1 gets 6.8, rounded to 7 measures, which is 28,000 ms.
        const auto plan = PracticePlan::generate(60, 120, 5min, 0.5, 4);
        const std::vector<PracticeStep> expected = {
            {60, 7, 28000ms},   {66, 8, 29091ms},   {72, 8, 26667ms},  {78, 9, 27692ms},
            {84, 10, 28571ms},  {90, 10, 26667ms},  {96, 11, 27500ms}, {102, 12, 28235ms},
            {108, 12, 26667ms}, {114, 13, 27368ms}, {120, 14, 28000ms}};
        QCOMPARE(plan.steps().size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            const auto& s = plan.steps()[i];
            QVERIFY2(s == expected[i],
                     qPrintable(QStringLiteral("stage %1: %2 BPM, %3 measures, %4 ms")
                                    .arg(i + 1)
                                    .arg(s.bpm)
                                    .arg(s.measures)
                                    .arg(s.duration.count())));
        }
        // The total is the sum of the rounded stage durations, so it differs from the 5 minutes
        // asked for.
        QCOMPARE(plan.totalDuration(), 304458ms);
    }

    // In the first row 60,000 ms over five stages gives 12,000 ms a stage: 3 measures of 4,000 ms
    // at 60 BPM, 3.3 rounded to 3 at 66, and 3.6 rounded to 4 at 72.
    void shapes_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("target");
        QTest::addColumn<qint64>("durationMs");
        QTest::addColumn<double>("smoothness");
        QTest::addColumn<int>("beats");
        QTest::addColumn<QList<int>>("tempos");
        QTest::addColumn<QList<int>>("measures");

        // The last rise is smaller than the increment.
        QTest::addRow("60 to 80 at +6")
            << 60 << 80 << qint64(60000) << 0.5 << 4 << QList<int>{60, 66, 72, 78, 80}
            << QList<int>{3, 3, 4, 4, 4};
        // One stage lasting the whole duration, rounded to whole measures: 300 s at 2.4 s.
        QTest::addRow("start equals target")
            << 100 << 100 << qint64(300000) << 0.5 << 4 << QList<int>{100} << QList<int>{125};
        // A start above the target yields a single stage at the target: 3 beats at 100 BPM last
        // 1,800 ms, and 60,000 ms holds 33.3, rounded to 33 measures.
        QTest::addRow("start above target")
            << 130 << 100 << qint64(60000) << 0.0 << 3 << QList<int>{100} << QList<int>{33};
        // A share far below half a measure still gets one measure per stage.
        QTest::addRow("tiny duration")
            << 20 << 60 << qint64(1000) << 0.0 << 4 << QList<int>{20, 30, 40, 50, 60}
            << QList<int>{1, 1, 1, 1, 1};
    }
    void shapes() {
        QFETCH(int, start);
        QFETCH(int, target);
        QFETCH(qint64, durationMs);
        QFETCH(double, smoothness);
        QFETCH(int, beats);
        QFETCH(QList<int>, tempos);
        QFETCH(QList<int>, measures);
        const auto plan = PracticePlan::generate(
            start, target, std::chrono::milliseconds(durationMs), smoothness, beats);
        QList<int> gotTempos, gotMeasures;
        std::chrono::milliseconds sum{0};
        for (const auto& s : plan.steps()) {
            gotTempos << s.bpm;
            gotMeasures << s.measures;
            sum += s.duration;
        }
        QCOMPARE(gotTempos, tempos);
        QCOMPARE(gotMeasures, measures);
        // totalDuration must equal the sum of the stage durations in every shape.
        QCOMPARE(plan.totalDuration(), sum);
    }

    // 381 stages of +1 BPM; with one minute the stages are so short that the total far
    // exceeds the chosen duration, since every stage keeps at least one measure.
    void widestRangeAtFullSmoothness() {
        // At 20 BPM a 4/4 measure lasts 12,000 ms and at 400 BPM 600 ms, while each stage's share
        // is only 60,000 / 381, about 157 ms, so every stage falls to the one-measure minimum.
        const auto plan = PracticePlan::generate(20, 400, 1min, 1.0, 4);
        QCOMPARE(plan.steps().size(), size_t(381));
        for (size_t i = 0; i < plan.steps().size(); ++i) {
            QCOMPARE(plan.steps()[i].bpm, int(20 + i));
            QCOMPARE(plan.steps()[i].measures, 1);
        }
        QCOMPARE(plan.steps().front().duration, 12000ms);
        QCOMPARE(plan.steps().back().duration, 600ms);
        QVERIFY(plan.totalDuration() > 1min);
    }

    // Played time counts only finished measures, and the offset is where the next measure starts:
    // 9,999 ms at 4,000 ms a measure is 2 finished measures, so the offset is 8,000 ms with 5 of 7
    // measures left.
    void pausePoint_data() {
        QTest::addColumn<int>("bpm");
        QTest::addColumn<int>("measures");
        QTest::addColumn<qint64>("stageMs");
        QTest::addColumn<qint64>("playedMs");
        QTest::addColumn<int>("offsetMs");
        QTest::addColumn<int>("remainingMs");
        QTest::addColumn<int>("measuresLeft");
        // 60 BPM in 4/4: 4,000 ms per measure.
        QTest::addRow("not started") << 60 << 7 << qint64(28000) << qint64(0) << 0 << 28000 << 7;
        // Negative played time is treated as nothing played.
        QTest::addRow("negative time")
            << 60 << 7 << qint64(28000) << qint64(-500) << 0 << 28000 << 7;
        QTest::addRow("inside measure 3")
            << 60 << 7 << qint64(28000) << qint64(9999) << 8000 << 20000 << 5;
        // The finished measure is not replayed; the one about to start is played in full.
        QTest::addRow("on a boundary")
            << 60 << 7 << qint64(28000) << qint64(8000) << 8000 << 20000 << 5;
        // Time past the end still leaves the last measure to play: offset 24,000 ms, with 4,000 ms
        // and 1 measure left.
        QTest::addRow("beyond the end")
            << 60 << 7 << qint64(28000) << qint64(99000) << 24000 << 4000 << 1;
        // Fractional measures: 29,091 / 8 = 3,636.375 ms; offsets are rounded.
        QTest::addRow("fractional measure")
            << 66 << 8 << qint64(29091) << qint64(11000) << 10909 << 18182 << 5;
    }
    void pausePoint() {
        QFETCH(int, bpm);
        QFETCH(int, measures);
        QFETCH(qint64, stageMs);
        QFETCH(qint64, playedMs);
        QFETCH(int, offsetMs);
        QFETCH(int, remainingMs);
        QFETCH(int, measuresLeft);
        // The step is built by hand, so fromStep is tested on its own, without generate.
        const PracticeStep step{bpm, measures, std::chrono::milliseconds(stageMs)};
        const auto p = PracticePausePoint::fromStep(step, playedMs);
        QCOMPARE(p.offsetMs, offsetMs);
        QCOMPARE(p.remainingMs, remainingMs);
        QCOMPARE(p.measuresLeft, measuresLeft);
    }
};

// The slots run without a GUI application; the moc include is needed because the QObject class is
// declared in this .cpp.
QTEST_GUILESS_MAIN(TestPracticePlan)
#include "test_practice_plan.moc"
