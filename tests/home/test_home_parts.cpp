#include "home_rig.h"

#include <QSignalSpy>
#include <QTest>

using namespace pv;
using namespace pv::test;
using namespace std::chrono_literals;

namespace {

PracticePlan defaultPlan() {
    return PracticePlan::generate(60, 120, std::chrono::minutes(5), 0.5, 4);
}

} // namespace

class TestHomeParts : public QObject {
    Q_OBJECT
private slots:
    // A stopped run and a new run with equal settings are different runs: whatever the old
    // one still had pending (a stage timer, an awaited sound) finds its ticket stale.
    void trainerRunsAreToldApartByIdentity() {
        HomeRig r;
        TrainerRun& trainer = *r.home.trainer();
        QVERIFY(!trainer.runTicket().current());
        QSignalSpy active(&r.home, &HomePageState::playModeChanged);

        const auto first = trainer.begin(defaultPlan());
        QVERIFY(trainer.planActive());
        QVERIFY(first.current());
        trainer.end();
        QVERIFY(!trainer.planActive());
        const auto second = trainer.begin(defaultPlan());
        QVERIFY(!first.current());
        QVERIFY(second.current());
        QCOMPARE(trainer.plan()->steps(), defaultPlan().steps());

        // A new plan over a running one replaces it without a gap in the play mode.
        const auto third = trainer.begin(defaultPlan());
        QVERIFY(!second.current());
        QVERIFY(third.current());
        QCOMPARE(active.count(), 3);

        // Once the screen is torn down no continuation of the run acts any more.
        r.home.dispose();
        QVERIFY(!third.current());
    }

    // What the frame ticker changes is confined to the values that move every frame: a
    // binding to the tempo, the meter or the transport flags is not re-evaluated per frame.
    void framesTouchOnlyTheMovingValues() {
        HomeRig r([](MemoryStore& s) {
            noCountIn(s);
            s.setBool("flashEnabled", true);
        });
        r.start();
        std::vector<std::unique_ptr<QSignalSpy>> quiet;
        for (const char* signal :
             {SIGNAL(bpmChanged()), SIGNAL(meterChanged()), SIGNAL(playModeChanged()),
              SIGNAL(flashChanged()), SIGNAL(settingsChanged()), SIGNAL(countInEnabledChanged())})
            quiet.push_back(std::make_unique<QSignalSpy>(&r.home, signal));
        QSignalSpy beats(&r.transport, &MetronomeTransport::currentBeatChanged);
        QSignalSpy seconds(&r.transport, &MetronomeTransport::playSecondsChanged);
        QSignalSpy stopShown(&r.transport, &MetronomeTransport::playShowsStopChanged);
        for (int frame = 0; frame < 120; ++frame)
            r.frameAfter(16ms); // 1.92 s at 120 BPM: beats 0..3
        for (const auto& spy : quiet)
            QCOMPARE(spy->count(), 0);
        QCOMPARE(stopShown.count(), 0);
        QCOMPARE(seconds.count(), 120);
        QCOMPARE(beats.count(), 4); // -1 → 0 on the first frame, then 1, 2, 3
    }

    // The host hands each question to the views and takes exactly one answer for it; a
    // question withdrawn (the screen went away) completes with no answer.
    void questionHostTakesOneAnswerPerQuestion() {
        ManualTime time;
        QuestionHost host(time);
        QSignalSpy asked(&host, &QuestionHost::asked);
        QSignalSpy withdrawn(&host, &QuestionHost::withdrawn);
        const Future<QVariant> first = host.ask({"confirmTabSwitch", {{"title", "End?"}}, {}});
        const Future<QVariant> second = host.ask({"stillThere", {}, {}});
        QCOMPARE(asked.count(), 2);
        QCOMPARE(asked.at(0).at(1).toString(), QString("confirmTabSwitch"));
        QCOMPARE(asked.at(0).at(2).toMap().value("title").toString(), QString("End?"));
        QCOMPARE(host.openIds(),
                 QList<int>({asked.at(0).at(0).toInt(), asked.at(1).at(0).toInt()}));

        const int firstId = asked.at(0).at(0).toInt();
        QVERIFY(host.answer(firstId, true));
        QVERIFY(!host.answer(firstId, false)); // a dialog closed twice answers once
        QVERIFY(first.isDone());
        QCOMPARE(QVariant(Future<QVariant>(first).await_resume()), QVariant(true));
        QVERIFY(!second.isDone());
        QCOMPARE(host.openCount(), 1);

        host.withdrawAll();
        QCOMPARE(withdrawn.count(), 1);
        QVERIFY(second.isDone());
        QVERIFY(!Future<QVariant>(second).await_resume().isValid());
        QCOMPARE(host.openCount(), 0);
        QVERIFY(!host.answer(42, true));
    }

    // A question that closes itself is withdrawn when its time is up, unless answered first.
    void aSelfClosingQuestionIsWithdrawnOnTime() {
        ManualTime time;
        QuestionHost host(time);
        QSignalSpy withdrawn(&host, &QuestionHost::withdrawn);
        const Future<QVariant> early = host.ask({"autoClose", {}, 5000ms});
        const Future<QVariant> late = host.ask({"autoClose", {}, 5000ms});
        QVERIFY(host.answer(host.openIds().first(), "enter"));
        time.advance(4999ms);
        QVERIFY(!late.isDone());
        time.advance(1ms);
        QVERIFY(late.isDone());
        QVERIFY(!Future<QVariant>(late).await_resume().isValid());
        QCOMPARE(Future<QVariant>(early).await_resume(), QVariant("enter"));
        QCOMPARE(withdrawn.count(), 1);
        QCOMPARE(host.openCount(), 0);
    }

    void aDestroyedHostLeavesNoWaiterBehind() {
        ManualTime time;
        Future<QVariant> pending;
        {
            QuestionHost host(time);
            pending = host.ask({"stillThere", {}, {}});
        }
        QVERIFY(pending.isDone());
        QVERIFY(!pending.await_resume().isValid());
    }
};

QTEST_GUILESS_MAIN(TestHomeParts)
#include "test_home_parts.moc"
