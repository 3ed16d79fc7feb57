/*
 * Tests ManualTime, a clock that moves only when advance or advanceMicros is called, along with
 * the timers and Stopwatch driven by it. It also tests Completion, Async and Future. A coroutine
 * suspends on a Completion or Future and resumes as soon as that finishes or resolves, and its
 * result or thrown error shows in the Completion it returns.
 */
#include "core/async.h"
#include "core/manual_time.h"

#include <QTest>

using namespace pv;
using namespace std::chrono_literals;

class TestTime : public QObject {
    Q_OBJECT
private slots:
    // Timers fire in due order, each seeing "now" at its own due time, and a timer
    // cancelled by an earlier callback in the same advance never fires.
    void timersFireInOrderAtTheirDueTime() {
        ManualTime time;
        QList<QPair<QString, qint64>> fired;
        // The name is captured by copy and the rest by reference. Each firing records virtual
        // monotonic milliseconds.
        auto record = [&](QString name) {
            return [&, name] { fired.append({name, time.monotonicMicros() / 1000}); };
        };
        TimerHandle late = time.singleShot(300ms, record("late"));
        TimerHandle tick = time.periodic(100ms, record("tick"));
        TimerHandle early = time.singleShot(50ms, record("early"));
        TimerHandle cancelled;
        TimerHandle canceller = time.singleShot(120ms, [&] { cancelled.reset(); });
        cancelled = time.singleShot(250ms, record("cancelled"));
        // Trace to 310: early fires at 50, tick at 100, and canceller at 120 resets cancelled so
        // its 250 never comes. Then tick fires at 200, and at 300 late comes before tick. Tick's
        // 400 lies past the advance.
        time.advance(310ms);
        const QList<QPair<QString, qint64>> expected = {
            {"early", 50}, {"tick", 100}, {"tick", 200}, {"late", 300}, {"tick", 300}};
        QCOMPARE(fired, expected);
        QVERIFY(!late->isActive());
        QVERIFY(tick->isActive());
        // Resetting the handle stops the periodic timer. A further second adds no firings and
        // leaves no timer pending.
        tick.reset();
        time.advance(1000ms);
        QCOMPARE(fired.size(), expected.size());
        QCOMPARE(time.pendingTimers(), 0);
    }

    void stopwatchFollowsVirtualTime() {
        ManualTime time;
        Stopwatch watch(time);
        time.advance(5ms);
        // Before start, the 5ms already advanced is not counted.
        QCOMPARE(watch.elapsedMicros(), 0);
        watch.start();
        time.advanceMicros(1500);
        QCOMPARE(watch.elapsedMicros(), 1500);
        // 1500 microseconds truncates to 1 millisecond.
        QCOMPARE(watch.elapsedMillis(), 1);
        watch.stop();
        time.advance(10ms);
        // While stopped, the 10ms advance is not counted.
        QCOMPARE(watch.elapsedMicros(), 1500);
        watch.reset();
        QCOMPARE(watch.elapsedMicros(), 0);
        // Changing the wall clock leaves the stopwatch alone.
        watch.start();
        // Only the wall clock jumps; elapsed time follows advance alone, so it reads 2ms.
        time.setWallClock(QDateTime(QDate(2030, 1, 1), QTime(0, 0)));
        time.advance(2ms);
        QCOMPARE(watch.elapsedMillis(), 2);
        QCOMPARE(time.now().date(), QDate(2030, 1, 1));
    }

    // A coroutine waits for a completion and reports a thrown error through its own.
    void asyncCompletesAndFails() {
        Completion gate;
        auto op = [](Completion gate, bool fail) -> Async {
            co_await gate;
            if (fail)
                throw Error("broken");
        };
        // Both coroutines await the same gate, so the single finish() resumes both.
        Completion ok = op(gate, false);
        Completion bad = op(gate, true);
        QVERIFY(!ok.isDone() && !bad.isDone());
        gate.finish();
        QVERIFY(ok.isDone() && !ok.failed());
        QVERIFY(bad.failed());
        QCOMPARE(bad.error(), QStringLiteral("broken"));

        Future<int> value;
        int seen = 0;
        auto reader = [](Future<int> f, int& out) -> Async { out = co_await f; };
        Completion read = reader(value, seen);
        value.resolve(42);
        QVERIFY(read.isDone() && !read.failed());
        QCOMPARE(seen, 42);
        // A failed Future makes the co_await fail, and its message becomes the coroutine's error.
        Completion readFailed = reader(Future<int>::failure("nope"), seen);
        QCOMPARE(readFailed.error(), QStringLiteral("nope"));
    }
};

QTEST_GUILESS_MAIN(TestTime)
#include "test_time.moc"
