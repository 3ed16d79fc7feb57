/*
 * Turns QML property writes and pointer input into a dial face for the painter. Each setter
 * normalises its input and stores it in the shared DialFace. On a real change it calls faceEdited,
 * which schedules a repaint, recomputes both shader blooms from the face and emits faceChanged.
 * paint hands the face to the LedDialPainter with the window's device pixel ratio. Drags and wheel
 * turns go through LedDialState, which yields a wheel rotation, copied into the face, and an
 * optional value sent out through valueRequested. value_, minimum_ and maximum_ are only read
 * here.
 */
#include "widgets/led_dial_canvas.h"

#include <QPainter>
#include <QQuickWindow>

#include <cmath>

namespace pv {

LedDialCanvas::LedDialCanvas(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    // The implicit side is the dial plus the glow margin on both sides, so glows that spill past
    // the dial's edge stay inside the item.
    const qreal side = dialSize() + 2.0 * glowMargin();
    setImplicitSize(side, side);
    // Blooms are computed once here so the bloom properties have values before any setter has run.
    refreshBlooms();
}

void LedDialCanvas::setDialSize(qreal size) {
    // Sizes below one pixel are raised to one. Only the radius is stored, and dialSize() reads
    // back twice the radius.
    size = std::max<qreal>(size, 1.0);
    if (qFuzzyCompare(size, dialSize()))
        return;
    // The radius must change before the side is computed, because glowMargin() is derived from it.
    face_.radius = size / 2.0;
    const qreal side = size + 2.0 * glowMargin();
    setImplicitSize(side, side);
    faceEdited();
    // dialSizeChanged also notifies the glowMargin property, which follows the radius.
    emit dialSizeChanged();
}

qreal LedDialCanvas::glowMargin() const {
    return dial::LedDialPainter::glowMargin(face_.radius);
}

void LedDialCanvas::setInteractive(bool on) {
    if (interactive_ == on)
        return;
    interactive_ = on;
    emit inputChanged();
}

void LedDialCanvas::setInputEnabled(bool on) {
    if (inputEnabled_ == on)
        return;
    inputEnabled_ = on;
    emit inputChanged();
}

// A disabled tempo dial fades; a display-only dial never does.
qreal LedDialCanvas::dialOpacity() const {
    // An interactive dial with input off gives 0.55. A non-interactive dial gives 1.0 whatever
    // inputEnabled is.
    return interactive_ && !inputEnabled_ ? 0.55 : 1.0;
}

void LedDialCanvas::setBeatsPerMeasure(int beats) {
    // Meters below one beat are clamped to one. The segment geometry divides the circle by this
    // count.
    beats = std::max(beats, 1);
    if (face_.beats == beats)
        return;
    face_.beats = beats;
    faceEdited();
}

void LedDialCanvas::setCurrentBeat(int beat) {
    // There is no range check here: -1, or a beat at or past beatsPerMeasure, leaves no segment
    // lit.
    if (face_.currentBeat == beat)
        return;
    face_.currentBeat = beat;
    faceEdited();
}

void LedDialCanvas::setBeatLevels(const QList<int>& levels) {
    if (face_.levels == levels)
        return;
    face_.levels = levels;
    faceEdited();
}

void LedDialCanvas::setWarning(bool on) {
    if (face_.warning == on)
        return;
    face_.warning = on;
    faceEdited();
}

QVariant LedDialCanvas::progress() const {
    return face_.hasProgress() ? QVariant(face_.progress) : QVariant();
}

void LedDialCanvas::setProgress(const QVariant& progress) {
    bool ok = false;
    // Undefined, null, non-numeric, NaN and negative inputs all become -1, the face's "no
    // progress" value. For example 0.25 is kept, while -0.5 and undefined become -1. Values above
    // 1 are kept and only clamped when drawn.
    double value = progress.isValid() && !progress.isNull() ? progress.toDouble(&ok) : -1.0;
    if (!ok || std::isnan(value) || value < 0.0)
        value = -1.0;
    if (face_.progress == value)
        return;
    face_.progress = value;
    faceEdited();
}

void LedDialCanvas::setAccentColor(const QColor& color) {
    if (face_.accent == color)
        return;
    face_.accent = color;
    faceEdited();
}

void LedDialCanvas::setPlayLevel(qreal level) {
    if (face_.playLevel == level)
        return;
    face_.playLevel = level;
    faceEdited();
}

void LedDialCanvas::setFlashLevel(qreal level) {
    if (face_.flash == level)
        return;
    // Unlike the other setters this one emits its own flashLevelChanged, not faceChanged. It
    // always recomputes the blooms, because both bloom intensities follow the flash, even when no
    // frame is drawn.
    face_.flash = level;
    // The flash moves only the lit segment and the painted knob ring; with the glow program
    // and no lit segment it changes nothing painted, and no frame is drawn for it.
    const bool litSegment = face_.currentBeat >= 0 && face_.currentBeat < face_.beats;
    const bool paintedKnobGlow = !face_.glowShader;
    if (litSegment || paintedKnobGlow)
        update();
    refreshBlooms();
    emit flashLevelChanged();
}

void LedDialCanvas::setGlowShader(bool on) {
    if (face_.glowShader == on)
        return;
    face_.glowShader = on;
    faceEdited();
}

QColor LedDialCanvas::bloomColor() const {
    // With the glow program a ring bloom exists and carries the colour. Without it, the same
    // orange-or-accent rule is applied here so the property still has a value.
    if (ringBloom_)
        return ringBloom_->color;
    return face_.warning ? QColor::fromRgba(dial::kOrange) : face_.accent;
}

void LedDialCanvas::faceEdited() {
    // The repaint, the bloom refresh and the signal all follow every face change, so QML sees
    // bloom values that already match the new face.
    update();
    refreshBlooms();
    emit faceChanged();
}

void LedDialCanvas::refreshBlooms() {
    // Both blooms are empty without the glow shader. The beat bloom is also empty when nothing
    // plays or no beat is current.
    ringBloom_ = dial::ringBloom(face_);
    beatBloom_ = dial::beatBloom(face_);
    emit bloomsChanged();
}

void LedDialCanvas::paint(QPainter* painter) {
    // An item not yet in a window paints at a ratio of 1.
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    painter_.paint(*painter, size(), face_, dpr);
}

bool LedDialCanvas::contains(const QPointF& point) const {
    // The margin is taken as half the width left over around the dial, which assumes a square
    // item. Example: width 400 and dial 340 give m = 30, so points from 30 to 370 on each axis
    // hit.
    const qreal m = (width() - dialSize()) / 2.0;
    return QRectF(m, m, dialSize(), dialSize()).contains(point);
}

void LedDialCanvas::request(std::optional<int> value) {
    if (value)
        emit valueRequested(*value);
}

void LedDialCanvas::turned(double before) {
    // The rotation is copied into the face, and a repaint requested, only when the state actually
    // moved it.
    if (state_.rotation() != before) {
        face_.rotation = state_.rotation();
        update();
        emit wheelRotationChanged();
    }
}

void LedDialCanvas::mousePressEvent(QMouseEvent* event) {
    if (!acceptsInput()) {
        event->ignore();
        return;
    }
    // A vertical drag here sets the tempo; an enclosing scroll view must not take it over.
    setKeepMouseGrab(true);
    // panStart receives the current value so the state can measure the drag from it.
    dragging_ = true;
    lastY_ = event->position().y();
    state_.panStart(value_);
    event->accept();
}

void LedDialCanvas::mouseMoveEvent(QMouseEvent* event) {
    // Moves after an ignored press, or after input was switched off mid-drag, are ignored.
    if (!dragging_ || !acceptsInput()) {
        event->ignore();
        return;
    }
    const double y = event->position().y();
    // Only the vertical step since the previous event is passed on, so lastY_ must advance on
    // every move.
    const double dy = y - lastY_;
    lastY_ = y;
    // The rotation is read before the pan so that turned() can tell whether it changed.
    const double before = state_.rotation();
    const std::optional<int> next = state_.panUpdate(dy, value_, minimum_, maximum_);
    turned(before);
    request(next);
    event->accept();
}

void LedDialCanvas::mouseReleaseEvent(QMouseEvent* event) {
    // A release always ends the drag and gives the grab back, even when the press was ignored.
    dragging_ = false;
    setKeepMouseGrab(false);
    event->accept();
}

void LedDialCanvas::wheelEvent(QWheelEvent* event) {
    if (!acceptsInput()) {
        event->ignore();
        return;
    }
    // angleDelta is used first, and pixelDelta only when angleDelta is zero.
    QPointF delta = event->angleDelta();
    if (delta.isNull())
        delta = event->pixelDelta();
    // Touchpads send begin and end notifications that scroll nothing; they are not a turn.
    if (delta.isNull()) {
        event->accept();
        return;
    }
    const double before = state_.rotation();
    const std::optional<int> next = state_.scroll(delta, value_, minimum_, maximum_);
    turned(before);
    request(next);
    event->accept();
}

} // namespace pv
