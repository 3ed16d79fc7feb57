#pragma once

#include <QObject>
#include <QString>

namespace pv {

class HomePageState;

// What the mini window's controls show and do, besides the values every view shares (tempo,
// meter, beat, flash, the trainer's status line, today's practice time).
class MiniWindow : public QObject {
    Q_OBJECT
    // The play button: its icon ("play", "pause" or "stop") and whether a tap does anything.
    Q_PROPERTY(QString playIcon READ playIcon NOTIFY changed)
    Q_PROPERTY(bool playEnabled READ playEnabled NOTIFY changed)
    // The trainer's stop button beside it, while a plan runs.
    Q_PROPERTY(bool showStop READ showStop NOTIFY changed)

public:
    MiniWindow(HomePageState& home, QObject* parent);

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

private:
    HomePageState& home_;
};

} // namespace pv
