// The wake lock's requests to a screen saver whose answers come later: never a release of a
// cookie not yet granted, never a cookie left held, no retry of a refusal until switched on
// again, and nothing done by an answer that arrives after the lock has gone.
#include "platform/wake_lock.h"

#include <QTest>
#include <deque>

using namespace pv;

namespace {

// A screen saver that answers when the test says so.
struct ScriptedScreenSaver {
    QStringList log; // "inhibit", "release <cookie>"
    std::deque<std::function<void(std::optional<unsigned>)>> inhibits;
    std::deque<std::function<void()>> releases;

    InhibitSequence::Inhibit inhibit() {
        return [this](auto answer) {
            log << "inhibit";
            inhibits.push_back(std::move(answer));
        };
    }
    InhibitSequence::Release release() {
        return [this](unsigned cookie, auto done) {
            log << QStringLiteral("release %1").arg(cookie);
            releases.push_back(std::move(done));
        };
    }
    void run(InhibitSequence& lock, const QString& step) {
        if (step == "on" || step == "off") {
            lock.want(step == "on");
        } else if (step.startsWith("grant ") || step == "refuse") {
            auto answer = std::move(inhibits.front());
            inhibits.pop_front();
            answer(step == "refuse" ? std::nullopt : std::optional<unsigned>(step.mid(6).toUInt()));
        } else if (step == "done") {
            auto done = std::move(releases.front());
            releases.pop_front();
            done();
        }
    }
};

} // namespace

class TestWakeLock : public QObject {
    Q_OBJECT
private slots:
    void requestsInOrder_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<bool>("held");
        QTest::addRow("on, off") << QStringList{"on", "grant 7", "off", "done"}
                                 << QStringList{"inhibit", "release 7"} << false;
        QTest::addRow("off before the cookie arrives")
            << QStringList{"on", "off", "grant 7", "done"} << QStringList{"inhibit", "release 7"}
            << false;
        QTest::addRow("off and on again before the cookie arrives")
            << QStringList{"on", "off", "on", "grant 7"} << QStringList{"inhibit"} << true;
        QTest::addRow("on again while the release is under way")
            << QStringList{"on", "grant 7", "off", "on", "done", "grant 8"}
            << QStringList{"inhibit", "release 7", "inhibit"} << true;
        QTest::addRow("a refusal is not repeated while on")
            << QStringList{"on", "refuse", "on", "off", "off"} << QStringList{"inhibit"} << false;
        QTest::addRow("a refusal is tried again at the next start")
            << QStringList{"on", "refuse", "off", "on", "grant 3"}
            << QStringList{"inhibit", "inhibit"} << true;
    }
    void requestsInOrder() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, log);
        QFETCH(bool, held);
        ScriptedScreenSaver saver;
        InhibitSequence lock(saver.inhibit(), saver.release());
        for (const QString& step : steps)
            saver.run(lock, step);
        QCOMPARE(saver.log, log);
        QCOMPARE(lock.held(), held);
        QVERIFY(!lock.requestInFlight());
    }

    void anAnswerAfterTheLockHasGoneDoesNothing() {
        ScriptedScreenSaver saver;
        {
            InhibitSequence lock(saver.inhibit(), saver.release());
            lock.want(true);
        }
        saver.inhibits.front()(5u); // must not touch the sequence that has gone
        QCOMPARE(saver.log, QStringList{"inhibit"});
    }
};

QTEST_GUILESS_MAIN(TestWakeLock)
#include "test_wake_lock.moc"
