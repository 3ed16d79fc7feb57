// The practice timer on the home screen, on virtual time: the 15-second ticks with their
// saves, bounces and celebrations, the idle question and its answers.
#include "home_rig.h"

#include "home/practice_session.h"

#include <QTest>

using namespace pv;
using namespace pv::test;
using namespace std::chrono_literals;

namespace {

// The "Still practicing?" questions asked (the hour's congratulation is asked too).
QList<Question> idleQuestions(const ScriptedQuestions& questions) {
    QList<Question> found;
    for (const Question& q : questions.asked)
        if (q.details["outsideCloses"] == QVariant(false))
            found << q;
    return found;
}

int effectLoads(const ScriptedAudioDevice& audio) {
    return int(audio.log.filter(QStringLiteral("effect_")).filter(QStringLiteral("load")).size());
}

} // namespace

class TestPracticeSession : public QObject {
    Q_OBJECT
private slots:
    // A session kept alive by activity for 95 minutes: a bounce and one popper at 30 and 90
    // minutes, the celebration at 60 (confetti, the popper, then the congratulation 600 ms
    // later), a save request every minute, and never the idle question.
    void sessionMarksItsHalfHours() {
        HomeRig r;
        r.time.runDue();
        PracticeSession& session = *r.home.session();
        QVERIFY(session.clockReady());
        int bounces = 0;
        connect(&session, &PracticeSession::chipBouncingChanged,
                [&] { bounces += session.chipBouncing(); });
        QList<int> popsAtMinute;
        int effects = 0;
        int savesInFirst30 = 0;
        for (int tick = 1; tick <= 95 * 4; ++tick) {
            if (tick % 40 == 0)
                r.home.recordActivity(); // a click every ten minutes
            r.time.advance(15s);
            if (effectLoads(r.audio) != effects) {
                effects = effectLoads(r.audio);
                popsAtMinute << tick / 4;
            }
            if (tick == 30 * 4)
                savesInFirst30 = int(r.store.written.size());
        }
        QCOMPARE(popsAtMinute, (QList<int>{30, 60, 90}));
        QCOMPARE(bounces, 3);
        QCOMPARE(session.confettiShot(), 1);
        QCOMPARE(session.displaySessionSeconds(), 95 * 60);
        QVERIFY(savesInFirst30 >= 29); // a save every minute
        QCOMPARE(r.questions.asked.size(), 1);
        const Question congrats = r.questions.asked.first();
        QVERIFY(congrats.details["title"].toString().endsWith(QStringLiteral(" 🎉")));
        QCOMPARE(congrats.closeAfter, std::optional<Millis>(5000ms));
        QCOMPARE(congrats.details["enterCloses"], QVariant(true));
    }

    // Nothing played for 88.8 minutes: the question comes at the first tick after it.
    // "I'm still here" (button or Enter) keeps every counted second; Esc or the timeout
    // (withdrawn unanswered) takes the idle stretch back and stops counting.
    void idleQuestion_data() {
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<bool>("kept");
        QTest::addRow("I'm still here") << QVariant("button") << true;
        QTest::addRow("Enter") << QVariant("enter") << true;
        QTest::addRow("Esc") << QVariant("escape") << false;
        QTest::addRow("no answer in 5 minutes") << QVariant() << false;
    }
    void idleQuestion() {
        QFETCH(QVariant, answer);
        QFETCH(bool, kept);
        HomeRig r;
        r.time.runDue();
        PracticeSession& session = *r.home.session();
        r.time.advance(5325s);
        QVERIFY(idleQuestions(r.questions).isEmpty());
        r.time.advance(15s); // 5340 s: the first tick at or after 5328 s
        QCOMPARE(idleQuestions(r.questions).size(), 1);
        const Question idle = idleQuestions(r.questions).first();
        QCOMPARE(idle.closeAfter, std::optional<Millis>(300s));
        QCOMPARE(idle.details["outsideCloses"], QVariant(false));
        QVERIFY(session.askingStillThere());
        r.time.advance(300s);
        const int counted = session.displaySessionSeconds();
        QCOMPARE(counted, 5640);
        r.questions.answerOpen(QVariant()); // the hour's congratulation closes by itself
        r.questions.answerOpen(answer);
        r.time.runDue();
        QVERIFY(!session.askingStillThere());
        QCOMPARE(session.displaySessionSeconds(), kept ? counted : 0);
        r.time.advance(60s);
        QCOMPARE(session.displaySessionSeconds(), kept ? counted + 60 : 0);
    }

    // Sound that plays keeps the session going; a trainer left paused does not, so the
    // question comes during the pause as if nothing ran.
    void onlyPlayingSoundIsActivity() {
        HomeRig r;
        r.time.runDue();
        r.time.advance(88min);
        r.home.trainer()->startPractice();
        r.time.runDue();
        r.time.advance(2min); // past the idle limit, but the plan plays
        QCOMPARE(idleQuestions(r.questions).size(), 0);
        r.home.trainer()->togglePause();
        r.time.runDue();
        r.time.advance(88min);
        QCOMPARE(idleQuestions(r.questions).size(), 0);
        r.time.advance(1min);
        QCOMPARE(idleQuestions(r.questions).size(), 1);
    }

    // Test mode shows made-up figures and keeps the live clock underneath.
    void testModeShowsMadeUpFigures() {
        HomeRig r;
        r.time.runDue();
        PracticeSession& session = *r.home.session();
        session.setTestMode(true);
        QCOMPARE(session.displaySessionSeconds(), 4680);
        QCOMPARE(session.panelValues()["session"].toString(), QStringLiteral("0:00"));
        const QDate day(2026, 3, 28); // a Saturday, the eve of a summer-time change
        const DayMap log = PracticeSession::buildTestPracticeLog(QDateTime(day, QTime(12, 0)));
        QCOMPARE(log.size(), day.dayOfYear());
        QCOMPARE(log.value(PracticeClock::dayKey(day)), 0);
        QVERIFY(log == PracticeSession::buildTestPracticeLog(QDateTime(day, QTime(12, 0))));
        for (const auto& [key, seconds] : log)
            QVERIFY(seconds == 0 ||
                    (seconds >= 35 * 60 && seconds <= 145 * 60 && seconds % 60 == 0));
    }
};

QTEST_GUILESS_MAIN(TestPracticeSession)
#include "test_practice_session.moc"
