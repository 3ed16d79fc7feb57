#include "core/async.h"

#include <QTest>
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
};

QTEST_GUILESS_MAIN(TestRequestGuard)
#include "test_request_guard.moc"
