#pragma once

#include "audio/metronome_engine.h"
#include "core/async.h"
#include "core/scheduler.h"

#include <QList>
#include <QObject>

namespace pv {

class HomePageState;

// The metronome's transport: start with or without a one-measure count-in, stop, tempo
// changes (heard through the root's sound restart), tap tempo, and the per-frame beat,
// count-in blink and beat flash derived from the engine's play clock (so the display follows
// the sound, not the button press).
class MetronomeTransport : public QObject {
    Q_OBJECT
    Q_PROPERTY(int currentBeat READ currentBeat NOTIFY currentBeatChanged)
    Q_PROPERTY(bool countingIn READ countingIn NOTIFY countingInChanged)
    Q_PROPERTY(bool countInBlinkOn READ countInBlinkOn NOTIFY countInBlinkOnChanged)
    Q_PROPERTY(double flashLevel READ flashLevel NOTIFY flashLevelChanged)
    Q_PROPERTY(double playSeconds READ playSeconds NOTIFY playSecondsChanged)
    Q_PROPERTY(bool playShowsStop READ playShowsStop NOTIFY playShowsStopChanged)

public:
    static constexpr qint64 tapResetMicros = 2'000'000;
    static constexpr int maxTaps = 5;
    static constexpr double flashDecaySeconds = 0.12;

    explicit MetronomeTransport(HomePageState& home);

    Q_INVOKABLE void startMetronome();
    Q_INVOKABLE void stopMetronome();
    Q_INVOKABLE void setBpm(int value);
    Q_INVOKABLE void onTapTempo();
    // The metronome tab's play button: stop while the metronome runs, start otherwise.
    Q_INVOKABLE void onPlayButton();
    // Plays the current measure sound from its next beat (a change while it plays).
    Completion restart();
    Completion startMetronomeCountIn();

    // One frame while sound plays, at the engine's heard position.
    void tick(const PlayPosition& position);
    // One frame while nothing plays: no beat lit, no flash.
    void rest();
    // Teardown: no timer of the transport fires afterwards.
    void cancelTimers();
    // The count-in blink runs while this is set (the metronome's or the trainer's count-in).
    void setCountingIn(bool countingIn);

    int currentBeat() const { return currentBeat_; }
    bool countingIn() const { return countingIn_; }
    bool countInBlinkOn() const { return countInBlinkOn_; }
    double flashLevel() const { return flashLevel_; }
    double playSeconds() const { return playSeconds_; }
    // How long after the last frame nothing the transport shows will move (the lit beat,
    // the flash, the count-in blink): until the next beat while neither flash nor blink
    // runs, else 0. Also 0 until the first sound is heard.
    qint64 stillMicros() const { return stillMicros_; }
    bool playShowsStop() const;
    const QList<qint64>& tapTimes() const { return tapTimes_; }
    bool countInPending() const { return countInTimer_ && countInTimer_->isActive(); }

signals:
    void currentBeatChanged();
    void countingInChanged();
    void countInBlinkOnChanged();
    void flashLevelChanged();
    void playSecondsChanged();
    void playShowsStopChanged();

private:
    Async startAsync();
    Async countInAsync();
    void setCurrentBeat(int beat);
    void setFlashLevel(double level);

    HomePageState& home_;
    int currentBeat_ = -1;
    bool countingIn_ = false;
    bool countInBlinkOn_ = true;
    double flashLevel_ = 0.0;
    double playSeconds_ = 0.0;
    qint64 stillMicros_ = 0;
    QList<qint64> tapTimes_; // monotonic microseconds of recent TAP presses
    TimerHandle countInTimer_;
    RequestGuard countIn_; // which count-in may still start the loop
};

} // namespace pv
