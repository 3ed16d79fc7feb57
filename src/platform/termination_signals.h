#pragma once

#include <QObject>
#include <array>
#include <csignal>

class QSocketNotifier;

namespace pv {

// SIGTERM, SIGHUP and SIGINT as events of the event loop, so that a session that logs out, a
// terminal that closes and Ctrl+C end the program the way closing its window does: settings
// and practice log saved first. Without this they end it at once and the last minute of
// practice and the last change are lost.
//
// A signal handler may do almost nothing safely, and nothing of Qt: it only writes the
// signal's number into a pipe. A socket notifier on the pipe's other end emits received() on
// the event loop. One instance at a time; the previous handlers come back when it goes. A
// signal the program was started to ignore (nohup) is left ignored.
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    static constexpr std::array<int, 3> handled{SIGTERM, SIGHUP, SIGINT};

    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // Whether the handlers are in place (a pipe could be made).
    bool active() const { return notifier_ != nullptr; }
    // The first signal received, 0 while none has come.
    int first() const { return first_; }

signals:
    void received(int signal);

private:
    void readPending();

    int readEnd_ = -1;
    int writeEnd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    std::array<struct sigaction, handled.size()> previous_{};
    std::array<bool, handled.size()> installed_{};
    int first_ = 0;
};

} // namespace pv
