#include "termination_signals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace pv {

namespace {

// Read by the handler, which may run at any moment on any thread.
volatile sig_atomic_t handlerPipe = -1;

extern "C" void writeSignalNumber(int number) {
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    const int fd = handlerPipe;
    if (fd >= 0 && ::write(fd, &byte, 1) < 0) {
        // A full pipe holds unread signals already: one more says nothing new.
    }
    errno = savedErrno;
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    readEnd_ = ends[0];
    writeEnd_ = ends[1];
    handlerPipe = writeEnd_;
    notifier_ = new QSocketNotifier(readEnd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::readPending);

    struct sigaction action {};
    action.sa_handler = writeSignalNumber;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int number : handled)
        sigaddset(&action.sa_mask, number);
    for (std::size_t i = 0; i < handled.size(); ++i) {
        // A signal ignored from the start stays ignored: `nohup` runs the program so that a
        // closing terminal does not end it.
        if (::sigaction(handled[i], nullptr, &previous_[i]) != 0 ||
            (!(previous_[i].sa_flags & SA_SIGINFO) && previous_[i].sa_handler == SIG_IGN))
            continue;
        installed_[i] = ::sigaction(handled[i], &action, nullptr) == 0;
    }
}

TerminationSignals::~TerminationSignals() {
    if (!notifier_)
        return;
    // The handlers go before the pipe does, so none writes into a closed descriptor.
    for (std::size_t i = 0; i < handled.size(); ++i)
        if (installed_[i])
            ::sigaction(handled[i], &previous_[i], nullptr);
    handlerPipe = -1;
    delete notifier_;
    ::close(readEnd_);
    ::close(writeEnd_);
}

void TerminationSignals::readPending() {
    unsigned char numbers[16];
    for (;;) {
        const ssize_t got = ::read(readEnd_, numbers, sizeof numbers);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return;
        for (ssize_t i = 0; i < got; ++i) {
            if (first_ == 0)
                first_ = numbers[i];
            emit received(numbers[i]);
        }
    }
}

} // namespace pv
