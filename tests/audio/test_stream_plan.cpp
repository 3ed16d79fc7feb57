#include "audio/stream_plan.h"

#include <QTest>
#include <limits>

using namespace pv;

namespace {

constexpr qint64 never = std::numeric_limits<qint64>::max();
// At 120 bpm a beat is 22,050 frames and a 4/4 measure 88,200.
constexpr qint64 beat = 22050;
constexpr qint64 measure = 4 * beat;

// A silent part of `frames` frames: the plan only reads lengths and grids.
TimelinePart part(qint64 frames, int bpm, int repeats, int tag = 0) {
    TimelinePart p =
        TimelinePart::of(ClickSynth::encodeWav(Samples(size_t(frames))), bpm, 4, repeats);
    p.tag = tag;
    return p;
}

// A count-in measure (tag 1) followed by a looping measure (tag 2).
Timeline countInThenLoop() {
    return {part(measure, 120, 1, 1), part(measure, 120, 0, 2)};
}

} // namespace

Q_DECLARE_METATYPE(pv::Timeline)

class TestStreamPlan : public QObject {
    Q_OBJECT
private slots:
    // Where an aligned (beats) or appended (measures) timeline laid out from frame 1000
    // takes over, given the first frame not yet committed.
    void gridStartFrom_data() {
        QTest::addColumn<Timeline>("timeline");
        QTest::addColumn<qint64>("frame");
        QTest::addColumn<bool>("beats");
        QTest::addColumn<qint64>("expected");
        const Timeline twoMeasures{part(measure, 120, 2)};
        QTest::addRow("before its start: its start")
            << twoMeasures << qint64(0) << true << qint64(1000);
        QTest::addRow("on a beat: that beat") << twoMeasures << 1000 + beat << true << 1000 + beat;
        QTest::addRow("just after a beat: the next")
            << twoMeasures << 1001 + beat << true << 1000 + 2 * beat;
        QTest::addRow("measures only: the next measure")
            << twoMeasures << 1001 + beat << false << 1000 + measure;
        QTest::addRow("last beat of a repeat: next repeat's first")
            << twoMeasures << 1001 + 3 * beat << true << 1000 + measure;
        QTest::addRow("in the second repeat")
            << twoMeasures << 1001 + measure << true << 1000 + measure + beat;
        QTest::addRow("past its end: the frame itself")
            << twoMeasures << 1005 + 2 * measure << true << 1005 + 2 * measure;
        QTest::addRow("a part without beats: its end")
            << Timeline{part(500, 0, 1), part(measure, 120, 0)} << qint64(1200) << true
            << qint64(1500);
        QTest::addRow("an empty part is passed over")
            << Timeline{part(0, 0, 1), part(measure, 120, 0)} << qint64(1001) << true
            << 1000 + beat;
        QTest::addRow("far into a loop") << Timeline{part(measure, 120, 0)} << 1001 + 1000 * measure
                                         << false << 1000 + 1001 * measure;
    }
    void gridStartFrom() {
        QFETCH(Timeline, timeline);
        QFETCH(qint64, frame);
        QFETCH(bool, beats);
        QFETCH(qint64, expected);
        QCOMPARE(pv::gridStartFrom(timeline, 1000, frame, beats), expected);
    }

    void timelineEnd() {
        QCOMPARE(pv::timelineEnd({}, 7), qint64(7));
        QCOMPARE(pv::timelineEnd({part(100, 0, 3), part(measure, 120, 1)}, 7), 7 + 300 + measure);
        QCOMPARE(pv::timelineEnd(countInThenLoop(), 7), never);
    }

    // A new sound from the first beat of the sounding pulse: what was planned from there on
    // gives way and its sound is handed back; what sounds before is cut there.
    void placeCutsWhatWasPlannedAfter() {
        StreamPlan plan;
        QVERIFY(plan.placeFrom(0, 0, countInThenLoop(), {10, 11}).empty());
        const qint64 at = plan.gridPointFrom(measure + beat + 1);
        QCOMPARE(at, measure + 2 * beat);
        QCOMPARE(plan.placeFrom(at, at, {part(measure, 120, 0, 3)}, {12}), std::vector<int>{});
        QCOMPARE(plan.parts().size(), size_t(3));
        QCOMPARE(plan.parts()[1].end(), at);
        QCOMPARE(plan.last().sound, 12);
        // A later change cut in before the third part's start replaces it whole.
        QCOMPARE(plan.placeFrom(at - beat, at - beat, {part(measure, 120, 0, 4)}, {13}),
                 std::vector<int>{12});
        QCOMPARE(plan.positionAt(3'000'000).tag, 4); // heard at `at`
    }

    // A timeline entered late skips the parts wholly before the cut, yet the display counts
    // from each entered part's own start so its beats keep their places.
    void placeSkipsIntoTheTimeline() {
        StreamPlan plan;
        const qint64 cut = measure + beat;
        QCOMPARE(plan.placeFrom(0, cut, countInThenLoop(), {10, 11}), std::vector<int>{10});
        QCOMPARE(plan.parts().size(), size_t(1));
        QCOMPARE(plan.parts()[0].from, cut);
        QCOMPARE(plan.anchorFrame({.tag = 2, .offsetFrames = 5}), measure + 5);
        QCOMPARE(plan.anchorFrame({.tag = 1}), std::nullopt);
        QCOMPARE(plan.originMicros(2), qint64(2'000'000));
        QCOMPARE(plan.chunkAt(cut, 10'000)->offset, beat);
        QCOMPARE(plan.chunkAt(cut - 1, 10'000), std::nullopt);
    }

    void gridPointFrom_data() {
        QTest::addColumn<qint64>("frame");
        QTest::addColumn<qint64>("expected");
        // A 500-frame sound without beats played once, then the count-in and the loop.
        QTest::addRow("its start") << qint64(0) << qint64(0);
        QTest::addRow("inside a sound without beats: its end") << qint64(1) << qint64(500);
        QTest::addRow("on a beat") << 500 + beat << 500 + beat;
        QTest::addRow("between beats") << 501 + beat << 500 + 2 * beat;
        QTest::addRow("after the last beat: the next measure") << 501 + 3 * beat << 500 + measure;
        QTest::addRow("deep in the loop") << 501 + 50 * measure << 500 + 50 * measure + beat;
    }
    void gridPointFrom() {
        QFETCH(qint64, frame);
        QFETCH(qint64, expected);
        StreamPlan plan;
        Timeline timeline = countInThenLoop();
        timeline.insert(timeline.begin(), part(500, 0, 1));
        plan.placeFrom(0, 0, timeline, {9, 10, 11});
        QCOMPARE(plan.gridPointFrom(frame), expected);
    }

    // Chunks stop at the end of a repeat and where a later part cut in, so the stream
    // never copies past what a sound holds or what is planned.
    void chunks_data() {
        QTest::addColumn<qint64>("frame");
        QTest::addColumn<int>("sound");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<qint64>("frames");
        QTest::addRow("a whole chunk") << qint64(0) << 10 << qint64(0) << qint64(2205);
        QTest::addRow("to the end of a repeat")
            << measure - 100 << 10 << measure - 100 << qint64(100);
        QTest::addRow("into the second repeat") << measure + 5 << 10 << qint64(5) << qint64(2205);
        QTest::addRow("to where the next part cuts in")
            << 2 * measure - 1000 << 10 << measure - 1000 << qint64(500);
        QTest::addRow("the part that cut in")
            << 2 * measure - 500 << 11 << qint64(0) << qint64(2205);
    }
    void chunks() {
        QFETCH(qint64, frame);
        QFETCH(int, sound);
        QFETCH(qint64, offset);
        QFETCH(qint64, frames);
        StreamPlan plan;
        plan.placeFrom(0, 0, {part(measure, 120, 3)}, {10});
        plan.placeFrom(2 * measure - 500, 2 * measure - 500, {part(measure, 0, 0)}, {11});
        const auto chunk = plan.chunkAt(frame, 2205);
        QVERIFY(chunk);
        QCOMPARE(chunk->sound, sound);
        QCOMPARE(chunk->offset, offset);
        QCOMPARE(chunk->frames, frames);
    }

    // The heard part is the newest one already heard; parts wholly queued are let go, the
    // last one always kept.
    void heardPartAndForgetting() {
        StreamPlan plan;
        plan.placeFrom(0, 0, countInThenLoop(), {10, 11});
        QCOMPARE(plan.positionAt(-5000).tag, 1); // before anything is heard
        QCOMPARE(plan.positionAt(-5000).micros, -5000);
        const PlayPosition inLoop = plan.positionAt(2'500'000);
        QCOMPARE(inLoop.tag, 2);
        QCOMPARE(inLoop.micros, 500'000);
        QCOMPARE(inLoop.bpm, 120);
        QCOMPARE(inLoop.beats, 4);
        QCOMPARE(plan.forgetQueued(measure - 1), std::vector<int>{});
        QCOMPARE(plan.forgetQueued(measure), std::vector<int>{10});
        QCOMPARE(plan.forgetQueued(never - 1), std::vector<int>{});
        plan.forgetOriginsBefore(measure);
        QCOMPARE(plan.originMicros(1), std::nullopt);
        plan.addOrigin({.frame = 0, .bpm = 60, .beats = 3, .tag = 7}); // earlier: ignored
        QCOMPARE(plan.positionAt(2'500'000).tag, 2);
    }
};

QTEST_GUILESS_MAIN(TestStreamPlan)
#include "test_stream_plan.moc"
