#include "audio/heard_position.h"

#include <QTest>

using namespace pv;

namespace {
// 441 frames are 10 ms.
StreamPosition running(qint64 frames, qint64 latencyMicros = 0) {
    return {.playedFrames = frames, .latencyMicros = latencyMicros, .running = true};
}
struct Look {
    qint64 now;
    std::optional<StreamPosition> device;
    qint64 heard;
};
} // namespace

Q_DECLARE_METATYPE(std::vector<Look>)

class TestHeardPosition : public QObject {
    Q_OBJECT
private slots:
    // Each row is a stream's looks in order: the stopwatch, the device's report, and the
    // heard position expected.
    void looks_data() {
        QTest::addColumn<std::vector<Look>>("looks");
        QTest::addRow("a device that cannot tell: the stopwatch")
            << std::vector<Look>{{0, std::nullopt, 0}, {12345, std::nullopt, 12345}};
        QTest::addRow("latency taken off: negative until heard") << std::vector<Look>{
            {0, running(0, 20'000), -20'000}, {10'000, running(441, 20'000), -10'000}};
        // The device moves once per mixing period; between its moves the sound goes on.
        QTest::addRow("carried on between reports") << std::vector<Look>{
            {0, running(0), 0}, {10'000, running(441), 10'000}, {15'000, running(441), 14'999}};
        QTest::addRow("never more than one move ahead of the report") << std::vector<Look>{
            {0, running(0), 0}, {10'000, running(441), 10'000}, {25'000, running(441), 20'000}};
        QTest::addRow("never behind the report")
            << std::vector<Look>{{0, running(0), 0}, {5'000, running(882), 20'000}};
        // A stall of the output is not a move: the estimate runs at most 100 ms ahead.
        QTest::addRow("a long gap is no step")
            << std::vector<Look>{{0, running(0), 0},
                                 {300'000, running(13'230), 300'000},
                                 {450'000, running(13'230), 400'000}};
        QTest::addRow("a stopped stream: the report as it is")
            << std::vector<Look>{{0, running(0), 0},
                                 {10'000, running(441), 10'000},
                                 {90'000, StreamPosition{.playedFrames = 882}, 20'000}};
    }
    void looks() {
        QFETCH(std::vector<Look>, looks);
        HeardPosition heard;
        for (const Look& look : looks)
            QCOMPARE(heard.look(look.now, look.device), look.heard);
    }

    // A new stream forgets the old one's lead and step.
    void resetForgets() {
        HeardPosition heard;
        heard.look(0, running(0));
        heard.look(10'000, running(441));
        heard.reset();
        QCOMPARE(heard.look(0, running(4410)), 100'000);
        QCOMPARE(heard.look(50'000, running(4410)), 100'000); // no step known yet
    }
};

QTEST_GUILESS_MAIN(TestHeardPosition)
#include "test_heard_position.moc"
