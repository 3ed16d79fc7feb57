#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

namespace pv {

namespace confetti {

constexpr int stripCount = 190;
constexpr double lengthSeconds = 3.2;

// One piece of a burst, as launched.
struct Strip {
    bool fromLeft = true;
    QPointF velocity; // pixels per second
    QColor color;
    double width = 0;
    double height = 0;
    double spin = 0;  // radians per second
    double angle = 0; // radians, at launch
};

// Where a strip is drawn at time `t` seconds over an area `w` × `h`.
struct Pose {
    QPointF centre;
    double angle = 0;
    double opacity = 1;
};

// A burst of strips; `uniform` gives numbers in [0, 1), drawn in the order of the fields.
QList<Strip> launch(const std::function<double()>& uniform);
// Nothing for a strip fallen below the area, or before the burst.
std::optional<Pose> poseAt(const Strip& strip, double t, double w, double h);

} // namespace confetti

// The hourly celebration's confetti over the whole window: a new `shot` launches a burst
// from the two bottom corners; `progress` (0 to 1, driven by the view's animation of 3.2 s)
// moves it. It takes no pointer events.
//
// It draws on a surface of the window's size, which exists only while a burst flies: the
// rest of the time the window holds no image for it.
class ConfettiBurst : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int shot READ shot WRITE setShot NOTIFY shotChanged)
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY progressChanged)

public:
    explicit ConfettiBurst(QQuickItem* parent = nullptr);

    int shot() const { return shot_; }
    void setShot(int shot);
    double progress() const { return progress_; }
    void setProgress(double progress);
    int stripsInFlight() const { return int(strips_.size()); }
    bool hasSurface() const { return surface_ != nullptr; }

    void paint(QPainter* painter) const;

signals:
    void shotChanged();
    void progressChanged();
    // A burst was launched: the view runs its animation from 0.
    void fired();

private:
    bool inFlight() const { return !strips_.isEmpty() && progress_ < 1; }
    void updateSurface();

    QQuickPaintedItem* surface_ = nullptr;
    int shot_ = 0;
    double progress_ = 0;
    QList<confetti::Strip> strips_;
};

} // namespace pv
