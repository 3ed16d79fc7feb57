// Which sound a trainer run needs where, without an engine: what follows each part, how long
// each part sounds, when a stage is looped measure by measure, and which measure is sounding.
#include "home/trainer_sounds.h"
#include "music/tempo.h"

#include <QTest>

using namespace pv;
using namespace std::chrono_literals;

namespace {

using Kind = RunSegment::Kind;
using Into = RunSegment::Into;

// 106 → 120 BPM at +6 in 4/4: stages at 106, 112, 118 and 120 (a measure 2264.15 ms long at
// 106). In one minute every stage is rendered whole; in ten, every stage is over two minutes.
PracticePlan plan(std::chrono::minutes length) {
    return PracticePlan::generate(106, 120, length, 4.0 / 9.0, 4);
}

MeasureSound fourFour() {
    MeasureSound sound;
    sound.beats = 4;
    sound.levels = {3, 1, 1, 1};
    return sound;
}

RunSegment segment(Kind kind, int step, int fromMeasure = 0, Into into = Into::nextStage) {
    RunSegment s;
    s.kind = kind;
    s.step = step;
    s.fromMeasure = fromMeasure;
    s.into = into;
    return s;
}

QString describe(const std::optional<RunSegment>& s) {
    if (!s)
        return QStringLiteral("nothing");
    static const char* kinds[] = {"count-in", "stage", "sustain"};
    static const char* intos[] = {"", " into stage", " into sustain"};
    return QStringLiteral("%1 %2 from %3%4")
        .arg(kinds[int(s->kind)])
        .arg(s->step)
        .arg(s->fromMeasure)
        .arg(s->kind == Kind::countIn ? intos[int(s->into)] : "");
}

} // namespace

Q_DECLARE_METATYPE(pv::RunSegment)

class TestTrainerSounds : public QObject {
    Q_OBJECT
private slots:
    void whatFollows_data() {
        QTest::addColumn<RunSegment>("from");
        QTest::addColumn<bool>("countIn");
        QTest::addColumn<bool>("sustain");
        QTest::addColumn<QString>("next");
        QTest::addRow("a stage, then the next stage's count-in")
            << segment(Kind::stage, 0) << true << false << "count-in 1 from 0";
        QTest::addRow("a stage, then the next stage without a count-in")
            << segment(Kind::stage, 0) << false << false << "stage 1 from 0";
        QTest::addRow("the rest of a stage, then the next stage")
            << segment(Kind::stage, 1, 3) << false << true << "stage 2 from 0";
        QTest::addRow("a count-in, then its stage")
            << segment(Kind::countIn, 1) << true << false << "stage 1 from 0";
        QTest::addRow("a resume count-in, then the stage from the kept measure")
            << segment(Kind::countIn, 1, 3, Into::resumedStage) << true << false
            << "stage 1 from 3";
        QTest::addRow("a resume count-in, then the final loop")
            << segment(Kind::countIn, 3, 0, Into::sustain) << true << true << "sustain 3 from 0";
        QTest::addRow("the last stage, then the final loop")
            << segment(Kind::stage, 3) << true << true << "sustain 3 from 0";
        QTest::addRow("the last stage, then nothing")
            << segment(Kind::stage, 3) << true << false << "nothing";
        QTest::addRow("the final loop, for good")
            << segment(Kind::sustain, 3) << true << true << "nothing";
    }
    void whatFollows() {
        QFETCH(RunSegment, from);
        QFETCH(bool, countIn);
        QFETCH(bool, sustain);
        const PracticePlan short_ = plan(1min);
        QCOMPARE(short_.steps().size(), size_t(4));
        const TrainerSoundPlanner planner(short_, {fourFour(), countIn, sustain});
        QTEST(describe(planner.after(from)), "next");
    }

    // Lengths come from the same arithmetic as the timers and the streams: a count-in in
    // whole milliseconds, a stage in whole frames per measure.
    void lengthsAndTempos_data() {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<RunSegment>("part");
        QTest::addColumn<int>("bpm");
        QTest::addColumn<qint64>("micros");
        QTest::addColumn<bool>("loops");
        QTest::addColumn<int>("repeats");
        const qint64 at106 = tempo::measureFrames(4, 106); // 99859 frames
        const qint64 at120 = tempo::measureFrames(4, 120);
        QTest::addRow("count-in at 106")
            << 1 << segment(Kind::countIn, 0) << 106 << qint64(2'264'000) << false << 1;
        QTest::addRow("resume count-in into the final loop: the last tempo")
            << 1 << segment(Kind::countIn, 1, 0, Into::sustain) << 120 << qint64(2'000'000)
            << false << 1;
        QTest::addRow("a whole short stage (7 measures), rendered")
            << 1 << segment(Kind::stage, 0) << 106 << tempo::framesToMicros(7 * at106) << false
            << 1;
        QTest::addRow("the rest of a short stage, rendered")
            << 1 << segment(Kind::stage, 0, 3) << 106 << tempo::framesToMicros(4 * at106)
            << false << 1;
        QTest::addRow("a stage over two minutes (75 measures), one measure looped")
            << 10 << segment(Kind::stage, 3) << 120 << tempo::framesToMicros(75 * at120) << true
            << 75;
        QTest::addRow("its last 70 seconds, rendered")
            << 10 << segment(Kind::stage, 3, 40) << 120 << tempo::framesToMicros(35 * at120)
            << false << 1;
    }
    void lengthsAndTempos() {
        QFETCH(int, minutes);
        QFETCH(RunSegment, part);
        QFETCH(int, bpm);
        const PracticePlan stages = plan(std::chrono::minutes(minutes));
        const TrainerSoundPlanner planner(stages, {fourFour(), true, true});
        // Built as the run builds them, so the looping rule is the planner's.
        const RunSegment built =
            part.kind == Kind::stage ? planner.stage(part.step, part.fromMeasure, false)
            : part.kind == Kind::countIn ? planner.countIn(part.step, part.into, part.fromMeasure)
                                         : planner.sustain();
        QCOMPARE(planner.bpmOf(built), bpm);
        QTEST(planner.microsOf(built), "micros");
        QTEST(built.loopsMeasure, "loops");
        const TimelinePart timeline = planner.partFor(built);
        QCOMPARE(timeline.bpm, part.kind == Kind::countIn ? timeline.bpm : bpm);
        QTEST(timeline.repeats, "repeats");
        // Every part is made off the interface thread, just before it plays.
        QVERIFY(bool(timeline.render));
    }

    // A live change decides by the whole stage: the rest of a long stage stays looped, so
    // the replacement is laid on the old sound measure for measure.
    void aLiveChangeKeepsTheStagesRule() {
        const PracticePlan stages = plan(10min);
        const TrainerSoundPlanner planner(stages, {fourFour(), true, true});
        QVERIFY(!planner.stage(3, 40, false).loopsMeasure);
        QVERIFY(planner.stage(3, 40, true).loopsMeasure);
        const RunSegment was = planner.stage(0, 1, false);
        QCOMPARE(planner.framesTo(was, 3), 2 * tempo::measureFrames(4, 106));
    }

    // Measure starts are kept in whole milliseconds, up to half of one before the bar line.
    void soundingMeasure_data() {
        QTest::addColumn<qint64>("playedMs");
        QTest::addColumn<int>("measure");
        QTest::addRow("the start") << qint64(0) << 0;
        QTest::addRow("just before the second bar line") << qint64(2263) << 0;
        QTest::addRow("the second measure's rounded start") << qint64(2264) << 1;
        QTest::addRow("the third measure's rounded start") << qint64(4528) << 2;
        QTest::addRow("past the end stays on the last") << qint64(20000) << 6;
        QTest::addRow("before the start stays on the first") << qint64(-5) << 0;
    }
    void soundingMeasure() {
        QFETCH(qint64, playedMs);
        QTEST(pv::soundingMeasure(plan(1min).steps()[0], playedMs), "measure");
    }
};

QTEST_GUILESS_MAIN(TestTrainerSounds)
#include "test_trainer_sounds.moc"
