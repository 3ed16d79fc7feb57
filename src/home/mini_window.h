#pragma once

#include <QObject>
#include <QString>

namespace pv {

class HomePageState;

// What the mini window shows besides the values every view shares (tempo, meter, beat,
// flash, the trainer's progress), and what its controls do.
class MiniWindow : public QObject {
    Q_OBJECT
    // Today's practice time, "h:mm"; "0:00" until the practice clock exists.
    Q_PROPERTY(QString todayText READ todayText NOTIFY todayChanged)
    // The trainer caption's string key, empty without a plan: pausedStatus,
    // practiceCountInBanner, practiceSustainStatus or practiceStageShort.
    Q_PROPERTY(QString captionKey READ captionKey NOTIFY changed)
    // For practiceStageShort: the time left ("3:05") and the measures after it (" · 3/8").
    Q_PROPERTY(QString timeLeftText READ timeLeftText NOTIFY changed)
    Q_PROPERTY(QString measuresText READ measuresText NOTIFY changed)
    // The play button: its icon ("play", "pause" or "stop") and whether a tap does anything.
    Q_PROPERTY(QString playIcon READ playIcon NOTIFY changed)
    Q_PROPERTY(bool playEnabled READ playEnabled NOTIFY changed)
    // The trainer's stop button beside it, while a plan runs.
    Q_PROPERTY(bool showStop READ showStop NOTIFY changed)

public:
    MiniWindow(HomePageState& home, QObject* parent);
    // Listens to the parts it reads; called once every part of the screen exists.
    void followParts();

    QString todayText() const;
    QString captionKey() const;
    QString timeLeftText() const;
    QString measuresText() const;
    QString playIcon() const;
    bool playEnabled() const;
    bool showStop() const;

    // A tap on the play button: the same as Space.
    Q_INVOKABLE void play();
    // A tap on the trainer's stop button.
    Q_INVOKABLE void stop();
    // A turn of the mouse wheel over the main line, as a scroll delta (negative: up). Up
    // raises the tempo by one, down lowers it; with a plan the wheel does nothing.
    Q_INVOKABLE void wheel(double scrollDeltaY);

signals:
    void changed();
    void todayChanged();

private:
    HomePageState& home_;
};

} // namespace pv
