#pragma once

#include <QObject>
#include <QThreadPool>
#include <functional>

namespace pv {

// Where heavy, self-contained work runs (rendering and decoding long sounds), so that the
// thread that draws frames never waits for it. `work` must touch nothing shared; `done`
// runs afterwards on the thread that called run(), from its event loop.
class Executor {
public:
    virtual ~Executor() = default;
    virtual void run(std::function<void()> work, std::function<void()> done) = 0;
};

// Runs the work and then `done` inside run() itself: deterministic, for virtual time.
class InlineExecutor final : public Executor {
public:
    void run(std::function<void()> work, std::function<void()> done) override {
        work();
        done();
    }
};

// Runs the work on a pool thread of its own and delivers `done` to the creating thread's
// event loop. Destruction waits for work under way; a `done` not yet delivered is dropped.
class ThreadPoolExecutor final : public Executor {
public:
    ThreadPoolExecutor();
    ~ThreadPoolExecutor() override;
    void run(std::function<void()> work, std::function<void()> done) override;

private:
    QObject receiver_; // lives on the creating thread; `done` is queued to it
    QThreadPool pool_; // declared last: waited for before the receiver goes
};

} // namespace pv
