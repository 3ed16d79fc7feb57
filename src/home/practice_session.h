#pragma once

#include "core/async.h"
#include "core/scheduler.h"
#include "practice/day_map.h"
#include "practice/practice_clock.h"

#include <QObject>
#include <QVariantMap>
#include <memory>
#include <optional>

namespace pv {

class HomePageState;
class StatsPageState;

// The practice timer on the home screen: the one live practice clock, advanced every 15 s,
// touched by activity; "Still practicing?" after 88.8 idle minutes; a bounce of the time
// chip and a popper at every half hour of the session, the hourly celebration at every
// full hour; the log saved with the settings.
class PracticeSession : public QObject {
    Q_OBJECT
    // The seconds the time chip shows.
    Q_PROPERTY(int displaySessionSeconds READ displaySessionSeconds NOTIFY sessionChanged)
    Q_PROPERTY(bool chipBouncing READ chipBouncing NOTIFY chipBouncingChanged)
    Q_PROPERTY(bool testMode READ testMode NOTIFY testModeChanged)
    // Incremented by every celebration: the confetti fires when it changes.
    Q_PROPERTY(int confettiShot READ confettiShot NOTIFY confettiShotChanged)
    Q_PROPERTY(bool clockReady READ clockReady NOTIFY sessionChanged)
    // Today's practice time, "h:mm" (the mini window's); "0:00" until the clock exists.
    Q_PROPERTY(QString todayText READ todayText NOTIFY sessionChanged)
    Q_MOC_INCLUDE("practice/statistics_page.h")
    // The statistics page's state while the page is open, else null.
    Q_PROPERTY(pv::StatsPageState* statsPage READ statsPage NOTIFY statsPageChanged)

public:
    static constexpr Millis tickInterval{15000};
    static constexpr Millis bounceLength{5000};
    static constexpr Millis congratsDelay{600};
    static constexpr Millis idleQuestionTimeout{300000};
    static constexpr Millis congratsTimeout{5000};
    static constexpr int halfHourSeconds = 1800;
    static constexpr int testSessionSeconds = 4680;
    static constexpr int ticksPerSave = 4;
    static constexpr int congratsBodies = 6;

    explicit PracticeSession(HomePageState& home);

    // After the settings have loaded: the log, the live clock, the 15-second tick.
    Completion start();
    // Teardown: no timer of the session fires afterwards; an open statistics page goes.
    void cancelTimers();
    // A press, a wheel turn, a shortcut, "I'm still here".
    void touch();
    // The 15-second step.
    void onClockTick();
    // Rolls idle time back or keeps it, by the answer to "Still practicing?".
    Completion askStillThere();
    Q_INVOKABLE void startChipBounce();
    // The hourly celebration: confetti, two pops, and the congratulation 600 ms later.
    void celebrateHour(int hours);
    // Test mode's button: a half-hour pop and a full celebration, alternately.
    Q_INVOKABLE void playNextTestCelebration();
    void setTestMode(bool on);

    int displaySessionSeconds() const;
    bool chipBouncing() const { return chipBouncing_; }
    bool testMode() const { return testMode_; }
    int confettiShot() const { return confettiShot_; }
    bool clockReady() const { return clock_ != nullptr; }
    bool askingStillThere() const { return askingStillThere_; }
    const PracticeClock* liveClock() const { return clock_.get(); }
    QString todayText() const;
    // The clock the panel and the statistics page read: in test mode one of made-up
    // practice, else the live one (none before start-up has finished).
    std::shared_ptr<const PracticeClock> displayClock() const;
    // The statistics panel's rows as of now: session, today, week, month, dailyAvg (each
    // "h:mm"), streakDays; empty without a clock.
    Q_INVOKABLE QVariantMap panelValues() const;
    // "Details": the statistics page over a copy of the display clock's days; nothing
    // without a clock. closeStatistics() removes it (on the next turn of the scheduler,
    // never inside the page's own signal).
    Q_INVOKABLE void openStatistics();
    Q_INVOKABLE void closeStatistics();
    StatsPageState* statsPage() const { return statsPage_; }
    // What the log holds now; nothing before start-up has finished.
    std::optional<DayMap> logSnapshot() const;

    // Made-up practice for the current year: weekdays 35 to 145 whole minutes, weekends
    // none, the same for the same year.
    static DayMap buildTestPracticeLog(const QDateTime& now);
    // "h:mm" of a number of seconds.
    Q_INVOKABLE static QString formatHm(qint64 seconds);

signals:
    void sessionChanged();
    void chipBouncingChanged();
    void testModeChanged();
    void confettiShotChanged();
    void statsPageChanged();

private:
    Async startAsync();
    Async askAsync();
    Async congratulate(int hours);
    void setChipBouncing(bool on);

    HomePageState& home_;
    std::shared_ptr<PracticeClock> clock_;
    StatsPageState* statsPage_ = nullptr;
    TimerHandle statsDisposal_;
    TimerHandle clockTimer_;
    TimerHandle chipBounceTimer_;
    TimerHandle congratsTimer_;
    bool askingStillThere_ = false;
    int ticksSinceSave_ = 0;
    qint64 lastSessionSeconds_ = 0;
    bool chipBouncing_ = false;
    bool testMode_ = false;
    int confettiShot_ = 0;
    int lastCongratsIndex_ = -1;
    int testCelebrationCount_ = 0;
};

} // namespace pv
