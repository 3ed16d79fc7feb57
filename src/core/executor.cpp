#include "executor.h"

#include <QMetaObject>

namespace pv {

ThreadPoolExecutor::ThreadPoolExecutor() {
    // One worker keeps renders in request order; a second would only compete with the
    // mixer and the painter on a small machine.
    pool_.setMaxThreadCount(1);
    // Tempo changes come in runs; the worker stays for them instead of starting anew.
    pool_.setExpiryTimeout(30'000);
}

ThreadPoolExecutor::~ThreadPoolExecutor() {
    pool_.clear();
    pool_.waitForDone();
}

void ThreadPoolExecutor::run(std::function<void()> work, std::function<void()> done) {
    QObject* receiver = &receiver_;
    pool_.start([receiver, work = std::move(work), done = std::move(done)]() mutable {
        work();
        // The receiver outlives every task (the destructor waits for the pool), and a
        // queued call to it is discarded if it is destroyed before the call is delivered.
        QMetaObject::invokeMethod(receiver, std::move(done), Qt::QueuedConnection);
    });
}

} // namespace pv
