#include "core/async.h"

#include <QTest>
#include <functional>
#include <memory>

using namespace pv;

namespace {

// An owner with one kind of request that awaits a step and then acts, as the home
// screen's count-in and the trainer's stage changes do.
struct Owner {
    RequestGuard requests;
    int acted = 0;

    Async request(Completion step) {
        const auto ticket = requests.begin();
        co_await step;
        if (!ticket.current())
            co_return;
        ++acted;
    }
};

// Runs a request on a separate counter so the check still works after the owner is gone.
Async requestCounting(Owner& owner, Completion step, std::shared_ptr<int> acted) {
    const auto ticket = owner.requests.begin();
    co_await step;
    if (!ticket.current())
        co_return;
    ++*acted;
}

// Waits for a callback, as a step waits for a page's signal; `held` lives in the frame.
Async waitForCallback(std::function<void()>& callback, std::shared_ptr<int> held, bool& failed) {
    Completion called;
    callback = [done = CompletionGuard(called)] { done.finish(); };
    co_await called;
    failed = called.failed();
}

} // namespace

class TestRequestGuard : public QObject {
    Q_OBJECT
private slots:
    void aStepActsOnlyWhileItIsTheNewest_data() {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<int>("acted");
        QTest::addRow("nothing") << "nothing" << 1;
        QTest::addRow("a newer request") << "newer" << 1; // only the newer one acts
        QTest::addRow("a cancel") << "cancel" << 0;
        QTest::addRow("the owner retires") << "retire" << 0;
    }
    void aStepActsOnlyWhileItIsTheNewest() {
        QFETCH(QString, meanwhile);
        QFETCH(int, acted);
        Owner owner;
        Completion first;
        owner.request(first);
        if (meanwhile == "newer")
            owner.request(Completion::completed());
        else if (meanwhile == "cancel")
            owner.requests.cancel();
        else if (meanwhile == "retire")
            owner.requests.retire();
        first.finish();
        QCOMPARE(owner.acted, acted);
    }

    // A continuation that resumes after its owner was destroyed finds its ticket stale
    // instead of touching freed memory.
    void aStepOutlivingItsOwnerDoesNothing() {
        auto owner = std::make_unique<Owner>();
        auto acted = std::make_shared<int>(0);
        Completion step;
        requestCounting(*owner, step, acted);
        const auto ticket = owner->requests.current();
        QVERIFY(ticket.current());
        owner.reset();
        QVERIFY(!ticket.ownerAlive());
        step.finish();
        QCOMPARE(*acted, 0);
    }

    void aWaitEndsWhenItsCallbackGoes_data() {
        QTest::addColumn<bool>("called");
        QTest::addRow("called") << true;
        QTest::addRow("dropped uncalled") << false;
    }
    // A step that waits for a callback which is dropped uncalled (its object went first)
    // used to stay suspended for good, its frame kept alive by the completion it waited for.
    // It resumes, sees the failure, and its frame is freed.
    void aWaitEndsWhenItsCallbackGoes() {
        QFETCH(bool, called);
        auto held = std::make_shared<int>(0);
        const std::weak_ptr<int> watch = held;
        std::function<void()> callback;
        bool failed = false;
        const Completion step = waitForCallback(callback, std::move(held), failed);
        QVERIFY(!step.isDone());
        QVERIFY(!watch.expired());
        if (called)
            callback();
        callback = nullptr;
        QVERIFY(step.isDone());
        QCOMPARE(failed, !called);
        QVERIFY(watch.expired());
    }
};

QTEST_GUILESS_MAIN(TestRequestGuard)
#include "test_request_guard.moc"
