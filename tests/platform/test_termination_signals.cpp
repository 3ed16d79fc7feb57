#include "platform/termination_signals.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <csignal>

using namespace pv;

namespace {

volatile sig_atomic_t earlierHandlerRan = 0;

extern "C" void earlierHandler(int) {
    earlierHandlerRan = 1;
}

void setHandler(int number, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    QCOMPARE(::sigaction(number, &action, nullptr), 0);
}

} // namespace

class TestTerminationSignals : public QObject {
    Q_OBJECT

private slots:
    void signalReachesTheEventLoop_data() {
        QTest::addColumn<int>("number");
        QTest::addRow("SIGTERM: the session ends") << SIGTERM;
        QTest::addRow("SIGHUP: the terminal closes") << SIGHUP;
        QTest::addRow("SIGINT: Ctrl+C") << SIGINT;
    }
    // The signal no longer ends the process: it arrives as an event of the loop, once per
    // signal, and the first one is remembered for the exit. Afterwards whatever handled the
    // signal before is back.
    void signalReachesTheEventLoop() {
        QFETCH(int, number);
        setHandler(number, earlierHandler);
        earlierHandlerRan = 0;
        {
            TerminationSignals termination;
            QVERIFY(termination.active());
            QSignalSpy received(&termination, &TerminationSignals::received);
            QCOMPARE(std::raise(number), 0);
            QCOMPARE(std::raise(number == SIGTERM ? SIGINT : SIGTERM), 0);
            QCoreApplication::processEvents();
            QCOMPARE(received.size(), 2);
            QCOMPARE(received.at(0).at(0).toInt(), number);
            QCOMPARE(termination.first(), number);
            QCOMPARE(earlierHandlerRan, 0);
        }
        QCOMPARE(std::raise(number), 0);
        QCOMPARE(earlierHandlerRan, 1);
        setHandler(number, SIG_DFL);
    }

    // Started under nohup, a closing terminal must not end the program.
    void ignoredSignalStaysIgnored() {
        setHandler(SIGHUP, SIG_IGN);
        {
            TerminationSignals termination;
            QSignalSpy received(&termination, &TerminationSignals::received);
            QCOMPARE(std::raise(SIGHUP), 0);
            QCoreApplication::processEvents();
            QCOMPARE(received.size(), 0);
        }
        struct sigaction after {};
        QCOMPARE(::sigaction(SIGHUP, nullptr, &after), 0);
        QVERIFY(after.sa_handler == SIG_IGN);
        setHandler(SIGHUP, SIG_DFL);
    }
};

QTEST_GUILESS_MAIN(TestTerminationSignals)
#include "test_termination_signals.moc"
