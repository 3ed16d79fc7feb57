/*
 * Runs the home screen's live practice clock. startAsync loads the practice log, builds a
 * PracticeClock over it and starts a periodic tick. onClockTick advances that clock, counts time
 * as activity only while sound plays, asks "still there?" once the clock reports idle, fires the
 * half-hour and hour celebrations from the session seconds, and asks for a save every ticksPerSave
 * ticks. Each coroutine takes a life ticket from home and returns after every await if the owner
 * is gone or home is disposed. In test mode, displayClock builds a fresh clock over a made-up log
 * on every call, while the live clock keeps running. The statistics page is owned here: it is
 * created on open and deleted on a later scheduler turn, or by cancelTimers.
 */
#include "practice_session.h"

#include "audio/tone_synth.h"
#include "core/clock.h"
#include "core/random_source.h"
#include "home_page_state.h"
#include "practice/practice_store.h"
#include "practice/statistics_page.h"
#include "user_questions.h"

#include <QLoggingCategory>
#include <climits>
#include <random>

Q_LOGGING_CATEGORY(lcSession, "pulvano.session", QtWarningMsg)

namespace pv {

namespace {
// Seeds the made-up log of a year: the same year gives the same log.
constexpr quint32 testLogSeedPerYear = 7919;
} // namespace

PracticeSession::PracticeSession(HomePageState& home) : QObject(&home), home_(home) {}

Completion PracticeSession::start() {
    return startAsync();
}

Async PracticeSession::startAsync() {
    const auto ticket = home_.lifeTicket();
    const Future<DayMap> loading = home_.services().practiceLog.loadInitial(home_.services().store);
    // The load can outlive the session, so no member is touched after the await until the ticket
    // and disposal are checked.
    co_await loading.completion();
    if (!ticket.ownerAlive() || home_.disposed())
        co_return;
    DayMap days;
    // A failed read is only logged; the clock then starts over an empty log, so practice is still
    // counted from now on.
    if (loading.completion().failed())
        qCWarning(lcSession) << "The practice log could not be read:"
                             << loading.completion().error();
    else
        days = co_await loading;
    if (!ticket.ownerAlive() || home_.disposed())
        co_return;
    clock_ = std::make_shared<PracticeClock>(std::move(days), PracticeClock::liveIdleAfter);
    // Touched at once so the new session begins as activity, not as idle time.
    clock_->touch(home_.services().clock.now());
    clockTimer_ = home_.services().scheduler.periodic(tickInterval, [this] { onClockTick(); });
    emit sessionChanged();
}

void PracticeSession::cancelTimers() {
    clockTimer_.reset();
    chipBounceTimer_.reset();
    congratsTimer_.reset();
    statsDisposal_.reset();
    // The pointer is cleared and the signal sent before the delete, so a reader of statsPage sees
    // null rather than a page being destroyed.
    if (StatsPageState* page = std::exchange(statsPage_, nullptr)) {
        emit statsPageChanged();
        delete page;
    }
}

void PracticeSession::openStatistics() {
    const auto clock = displayClock();
    // Nothing happens before start-up has made a clock, or while a page is already open.
    if (!clock || statsPage_ || home_.disposed())
        return;
    // The page gets a snapshot of the days, so later ticks do not change what it shows.
    statsPage_ = new StatsPageState(home_.services().practiceLog, home_.services().clock,
                                    clock->snapshot(), this);
    emit statsPageChanged();
}

void PracticeSession::closeStatistics() {
    // A disposal that is already pending is not scheduled a second time.
    if (!statsPage_ || (statsDisposal_ && statsDisposal_->isActive()))
        return;
    // The delete waits for a zero-delay timer so the page never goes inside its own signal. The
    // exchange means this lambda and cancelTimers never delete the same page twice.
    statsDisposal_ = home_.services().scheduler.singleShot(Millis(0), [this] {
        if (StatsPageState* page = std::exchange(statsPage_, nullptr)) {
            emit statsPageChanged();
            delete page;
        }
    });
}

void PracticeSession::touch() {
    if (clock_)
        clock_->touch(home_.services().clock.now());
}

void PracticeSession::onClockTick() {
    if (!clock_ || home_.disposed())
        return;
    const QDateTime now = home_.services().clock.now();
    // A trainer left paused is not practice: only sound that plays counts as activity, so a
    // plan paused overnight ends up asking like an idle metronome.
    if (home_.playing())
        clock_->touch(now);
    clock_->tick(now);
    // Nothing plays (stopped, or a plan paused): after long enough without activity, ask.
    if (!home_.playing() && !askingStillThere_ && clock_->isIdle(now))
        askStillThere();
    const qint64 s = clock_->sessionSeconds();
    // Example: lastSessionSeconds_ 1795 and s 1810 give 0 < 1, so the half hour fires once; odd h
    // pops, even h celebrates h/2 hours (s 3600 gives h 2, celebrateHour(1)). A tick that skips
    // several boundaries fires only for the latest one.
    const qint64 h = s / halfHourSeconds;
    if (lastSessionSeconds_ / halfHourSeconds < h && h > 0) {
        startChipBounce();
        if (h % 2 == 1)
            home_.engine().playEffect(ClickSynth::buildPopperWav(1));
        else
            celebrateHour(int(h / 2));
    }
    lastSessionSeconds_ = s;
    qCDebug(lcSession) << "tick:" << s << "s this session";
    // With 15-second ticks and ticksPerSave 4, a save is asked for once a minute.
    if (++ticksSinceSave_ >= ticksPerSave) {
        ticksSinceSave_ = 0;
        home_.scheduleSave();
    }
    emit sessionChanged();
}

Completion PracticeSession::askStillThere() {
    return askAsync();
}

Async PracticeSession::askAsync() {
    if (!clock_ || askingStillThere_)
        co_return;
    // Set before the await, so ticks that come while the question is open do not ask again.
    askingStillThere_ = true;
    const auto ticket = home_.lifeTicket();
    QVariantMap details;
    details[QStringLiteral("title")] = qtTrId("idleTitle");
    details[QStringLiteral("body")] = qtTrId("idleBody");
    details[QStringLiteral("button")] = qtTrId("idleStay");
    details[QStringLiteral("enterCloses")] = true;
    details[QStringLiteral("outsideCloses")] = false;
    const Future<QVariant> answer =
        home_.services().questions.ask({QStringLiteral("autoClose"), details, idleQuestionTimeout});
    co_await answer.completion();
    if (!ticket.ownerAlive() || home_.disposed())
        co_return;
    askingStillThere_ = false;
    // (No co_await inside a conditional expression: g++ 12 destroys its temporaries twice.)
    QString given;
    // A failed question leaves the answer empty, and so it is handled like Esc: the idle time is
    // rolled back.
    if (!answer.completion().failed()) {
        const QVariant value = co_await answer;
        given = value.toString();
    }
    const QDateTime now = home_.services().clock.now();
    if (given == QLatin1String("button") || given == QLatin1String("enter")) {
        clock_->touch(now);
    } else {
        // Esc or no answer within five minutes: the idle stretch was not practice.
        clock_->stopAndRollback(now);
        // Lowering it keeps a crossing from being missed. For example, rolling back from 3000 to
        // 1795 s and then ticking at 1810 s compares 1795/1800 = 0 with 1, so the half hour fires;
        // with 3000 kept, it would not.
        lastSessionSeconds_ = std::min(lastSessionSeconds_, clock_->sessionSeconds());
        // Saved at once, so the rolled-back stretch is also gone from the stored log.
        home_.scheduleSave();
    }
    emit sessionChanged();
}

void PracticeSession::startChipBounce() {
    setChipBouncing(true);
    // The chip stops bouncing after bounceLength (5 s), unless home has been disposed by then.
    chipBounceTimer_ = home_.services().scheduler.singleShot(bounceLength, [this] {
        if (!home_.disposed())
            setChipBouncing(false);
    });
}

void PracticeSession::setChipBouncing(bool on) {
    if (chipBouncing_ == on)
        return;
    chipBouncing_ = on;
    emit chipBouncingChanged();
}

void PracticeSession::celebrateHour(int hours) {
    // The counter only ever grows, so each celebration is a change the view can react to.
    ++confettiShot_;
    emit confettiShotChanged();
    home_.engine().playEffect(ClickSynth::buildPopperWav(2));
    // The congratulation waits congratsDelay, so it comes after the confetti and the popper.
    congratsTimer_ = home_.services().scheduler.singleShot(congratsDelay, [this, hours] {
        if (!home_.disposed())
            congratulate(hours);
    });
}

Async PracticeSession::congratulate(int hours) {
    RandomSource& random = home_.services().random;
    int body = random.bounded(congratsBodies);
    // A draw equal to the last index moves on to the next one, wrapping at congratsBodies (last 5,
    // draw 5 gives 0). Two congratulations in a row therefore never share a body.
    if (body == lastCongratsIndex_)
        body = (body + 1) % congratsBodies;
    lastCongratsIndex_ = body;
    static const char* const titles[] = {"congratsTitle", "congratsTitle2", "congratsTitle3"};
    static const char* const bodies[] = {"congratsBody",  "congratsBody2", "congratsBody3",
                                         "congratsBody4", "congratsBody5", "congratsBody6"};
    QVariantMap details;
    // The title is drawn independently of the body, so it may repeat.
    details[QStringLiteral("title")] = qtTrId(titles[random.bounded(3)]) + QStringLiteral(" 🎉");
    details[QStringLiteral("body")] = qtTrId(bodies[body], hours);
    details[QStringLiteral("button")] = qtTrId("congratsButton");
    details[QStringLiteral("buttonFilled")] = true;
    details[QStringLiteral("enterCloses")] = true;
    const Future<QVariant> closed =
        home_.services().questions.ask({QStringLiteral("autoClose"), details, congratsTimeout});
    co_await closed.completion();
}

void PracticeSession::playNextTestCelebration() {
    startChipBounce();
    // The count starts at 0, so the first press pops, the second celebrates, and so on
    // alternately.
    if (testCelebrationCount_ % 2 == 1)
        celebrateHour(1);
    else
        home_.engine().playEffect(ClickSynth::buildPopperWav(1));
    ++testCelebrationCount_;
}

void PracticeSession::setTestMode(bool on) {
    if (testMode_ == on)
        return;
    testMode_ = on;
    emit testModeChanged();
    emit sessionChanged();
}

int PracticeSession::displaySessionSeconds() const {
    if (testMode_)
        return testSessionSeconds;
    // Clamped so that a very long session still fits the int property.
    return clock_ ? int(std::min<qint64>(clock_->sessionSeconds(), INT_MAX)) : 0;
}

std::shared_ptr<const PracticeClock> PracticeSession::displayClock() const {
    if (!testMode_)
        return clock_;
    const QDateTime now = home_.services().clock.now();
    // In test mode every call makes a new clock with the test idle time, touched at once so it
    // reads as active. The live clock_ is left as it is.
    auto made = std::make_shared<PracticeClock>(buildTestPracticeLog(now),
                                                PracticeClock::testModeIdleAfter);
    made->touch(now);
    return made;
}

QVariantMap PracticeSession::panelValues() const {
    const auto clock = displayClock();
    if (!clock)
        return {};
    const QDateTime now = home_.services().clock.now();
    return {
        {QStringLiteral("session"), formatHm(clock->sessionSeconds())},
        {QStringLiteral("today"), formatHm(clock->secondsOn(now.date()))},
        {QStringLiteral("week"), formatHm(clock->weekSeconds(now))},
        {QStringLiteral("month"), formatHm(clock->monthSeconds(now))},
        {QStringLiteral("dailyAvg"), formatHm(clock->monthDailyAvgSeconds(now))},
        {QStringLiteral("streakDays"), clock->streakDays(now)},
    };
}

std::optional<DayMap> PracticeSession::logSnapshot() const {
    if (!clock_)
        return std::nullopt;
    return clock_->snapshot();
}

DayMap PracticeSession::buildTestPracticeLog(const QDateTime& now) {
    const QDate today = now.date();
    // The seed depends only on the year, so each call within the same year draws the same
    // sequence.
    std::mt19937 random(quint32(today.year()) * testLogSeedPerYear);
    std::uniform_int_distribution<int> extra(0, 110);
    DayMap days;
    // Calendar days, so a change of summer time neither repeats nor skips one.
    for (QDate day(today.year(), 1, 1); day <= today; day = day.addDays(1)) {
        // Qt numbers Saturday 6 and Sunday 7, so this covers both weekend days.
        const bool weekend = day.dayOfWeek() >= Qt::Saturday;
        // Weekdays get (35 + 0..110) × 60 seconds, so 35 to 145 whole minutes.
        days.insert(PracticeClock::dayKey(day), weekend ? 0 : (35 + extra(random)) * 60);
    }
    return days;
}

QString PracticeSession::formatHm(qint64 seconds) {
    return PracticeClock::formatHm(seconds);
}

QString PracticeSession::todayText() const {
    return formatHm(clock_ ? clock_->secondsOn(home_.services().clock.now().date()) : 0);
}

} // namespace pv
