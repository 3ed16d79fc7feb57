/*
 * Launches and moves confetti. `launch` draws a burst of random strips. `poseAt` gives each
 * strip's place at a time from a closed formula, so no state is stepped from frame to frame.
 * `ConfettiBurst` holds the strips and the `progress` set by the view. It paints through a child
 * `ConfettiSurface`, which `updateSurface` creates or removes after each shot or progress change,
 * keeping it only while a burst is in flight.
 */
#include "confetti_burst.h"

#include <QPainter>
#include <QRandomGenerator>
#include <cmath>
#include <numbers>

namespace pv {

namespace confetti {

namespace {
constexpr QRgb colours[] = {0xFF3EE7F2, 0xFFFF5FA2, 0xFFFFD166, 0xFF7CFFB2,
                            0xFFFFA742, 0xFF7A6CF2, 0xFFFFFFFF};
} // namespace

QList<Strip> launch(const std::function<double()>& uniform) {
    QList<Strip> strips;
    strips.reserve(stripCount);
    for (int i = 0; i < stripCount; ++i) {
        Strip s;
        // Strips alternate between the corners, so each corner gets 95 of the 190.
        s.fromLeft = i % 2 == 0;
        // Straight up, leaning inwards from either corner.
        const double direction =
            (s.fromLeft ? 0.38 : -0.38) - std::numbers::pi / 2 + (uniform() - 0.5) * 1.1;
        // Launch speeds lie between 420 and 1040 px/s.
        const double speed = uniform() * 620 + 420;
        s.velocity = QPointF(std::cos(direction) * speed, std::sin(direction) * speed);
        // `min` keeps the index at 6 even if `uniform` returns 1.
        s.color = QColor::fromRgba(colours[std::min(int(uniform() * 7), 6)]);
        s.width = uniform() * 3.4 + 3.2;
        s.height = uniform() * 9 + 9;
        s.spin = (uniform() - 0.5) * 22;
        s.angle = uniform() * 2 * std::numbers::pi;
        strips << s;
    }
    return strips;
}

std::optional<Pose> poseAt(const Strip& s, double t, double w, double h) {
    if (t <= 0)
        return std::nullopt;
    // Air drag slows the launch; gravity pulls the strips back down.
    const double drag = (1 - std::exp(-1.15 * t)) / 1.15;
    // Strips start 20 px above the bottom. Gravity adds 253·t² px, which is 1012 px at t = 2.
    const double y = h - 20 + s.velocity.y() * drag + 460 * t * t * 0.55;
    if (y > h + 20)
        return std::nullopt;
    const double x = (s.fromLeft ? 36 : w - 36) + s.velocity.x() * drag;
    // Opacity is full until 2.3 s and fades to zero at 3.2 s, the burst's full length.
    const double opacity = t < 2.3 ? 1.0 : std::clamp(1 - (t - 2.3) / 0.9, 0.0, 1.0);
    return Pose{QPointF(x, y), s.angle + s.spin * t, opacity};
}

} // namespace confetti

namespace {

class ConfettiSurface final : public QQuickPaintedItem {
public:
    explicit ConfettiSurface(ConfettiBurst* burst) : QQuickPaintedItem(burst), burst_(burst) {
        setAcceptedMouseButtons(Qt::NoButton);
        setAcceptHoverEvents(false);
        setSize(burst->size());
        // The surface follows the burst's size.
        connect(burst, &QQuickItem::widthChanged, this, [this] { setWidth(burst_->width()); });
        connect(burst, &QQuickItem::heightChanged, this, [this] { setHeight(burst_->height()); });
    }
    void paint(QPainter* painter) override { burst_->paint(painter); }

private:
    ConfettiBurst* burst_;
};

} // namespace

ConfettiBurst::ConfettiBurst(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
}

void ConfettiBurst::updateSurface() {
    if (inFlight() && !surface_) {
        surface_ = new ConfettiSurface(this);
    } else if (!inFlight() && surface_) {
        // Its image goes with it.
        surface_->setParentItem(nullptr);
        surface_->deleteLater();
        surface_ = nullptr;
    }
    if (surface_)
        surface_->update();
}

void ConfettiBurst::setShot(int shot) {
    if (shot_ == shot)
        return;
    shot_ = shot;
    emit shotChanged();
    // A zero or negative shot is recorded and nothing is launched.
    if (shot <= 0)
        return;
    // Unseeded: every burst looks different.
    strips_ = confetti::launch([] { return QRandomGenerator::global()->generateDouble(); });
    progress_ = 0;
    emit progressChanged();
    emit fired();
    updateSurface();
}

void ConfettiBurst::setProgress(double progress) {
    if (progress_ == progress)
        return;
    progress_ = progress;
    emit progressChanged();
    updateSurface();
}

void ConfettiBurst::paint(QPainter* painter) const {
    const double t = progress_ * confetti::lengthSeconds;
    // At progress 1 or beyond, nothing is drawn.
    if (t <= 0 || progress_ >= 1 || strips_.isEmpty())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    for (const confetti::Strip& s : strips_) {
        const auto pose = confetti::poseAt(s, t, width(), height());
        if (!pose)
            continue;
        painter->save();
        painter->translate(pose->centre);
        painter->rotate(pose->angle * 180 / std::numbers::pi);
        painter->setOpacity(pose->opacity);
        painter->setBrush(s.color);
        painter->drawRoundedRect(QRectF(-s.width / 2, -s.height / 2, s.width, s.height), 1.2, 1.2);
        painter->restore();
    }
}

} // namespace pv
