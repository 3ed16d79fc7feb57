/*
 * Declares LedDialCanvas to QML, grouping its properties by notify signal. dialSizeChanged covers
 * size and margin. inputChanged covers the input fields and dialOpacity. faceChanged covers what
 * is painted, and flashLevelChanged covers the flash alone. bloomsChanged covers the bloom values
 * the view feeds to its shader effects. Most getters read straight from the DialFace, the
 * LedDialState or the two optional blooms. value, minimum and maximum are MEMBER properties that
 * QML writes directly, with no setter of their own.
 */
#pragma once

#include "widgets/led_dial_look.h"
#include "widgets/led_dial_painter.h"
#include "widgets/led_dial_state.h"

#include <QColor>
#include <QList>
#include <QQuickPaintedItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace pv {

// The drawn face of the LED dial and its pointer input. It is larger than the dial by
// glowMargin on every side so glows can spill over the dial's edge, but it takes pointer
// input only inside the dial's square. It keeps no tempo: drags and wheel turns are
// reported through valueRequested and the caller decides what value to show.
class LedDialCanvas : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal dialSize READ dialSize WRITE setDialSize NOTIFY dialSizeChanged)
    Q_PROPERTY(qreal glowMargin READ glowMargin NOTIFY dialSizeChanged)
    Q_PROPERTY(int value MEMBER value_ NOTIFY inputChanged)
    Q_PROPERTY(int minimum MEMBER minimum_ NOTIFY inputChanged)
    Q_PROPERTY(int maximum MEMBER maximum_ NOTIFY inputChanged)
    Q_PROPERTY(bool interactive READ interactive WRITE setInteractive NOTIFY inputChanged)
    Q_PROPERTY(bool inputEnabled READ inputEnabled WRITE setInputEnabled NOTIFY inputChanged)
    Q_PROPERTY(qreal dialOpacity READ dialOpacity NOTIFY inputChanged)
    Q_PROPERTY(int beatsPerMeasure READ beatsPerMeasure WRITE setBeatsPerMeasure NOTIFY faceChanged)
    Q_PROPERTY(int currentBeat READ currentBeat WRITE setCurrentBeat NOTIFY faceChanged)
    Q_PROPERTY(QList<int> beatLevels READ beatLevels WRITE setBeatLevels NOTIFY faceChanged)
    Q_PROPERTY(bool warning READ warning WRITE setWarning NOTIFY faceChanged)
    // A number from 0 to 1, or anything else (undefined, a negative number) for none.
    Q_PROPERTY(QVariant progress READ progress WRITE setProgress NOTIFY faceChanged)
    Q_PROPERTY(QColor accentColor READ accentColor WRITE setAccentColor NOTIFY faceChanged)
    Q_PROPERTY(qreal playLevel READ playLevel WRITE setPlayLevel NOTIFY faceChanged)
    Q_PROPERTY(qreal flashLevel READ flashLevel WRITE setFlashLevel NOTIFY flashLevelChanged)
    Q_PROPERTY(bool glowShader READ glowShader WRITE setGlowShader NOTIFY faceChanged)
    Q_PROPERTY(qreal wheelRotation READ wheelRotation NOTIFY wheelRotationChanged)

    // What the two shader blooms draw; the view binds its shader effects to these.
    Q_PROPERTY(bool ringBloomVisible READ ringBloomVisible NOTIFY bloomsChanged)
    Q_PROPERTY(qreal ringBloomRadius READ ringBloomRadius NOTIFY bloomsChanged)
    Q_PROPERTY(qreal ringBloomIntensity READ ringBloomIntensity NOTIFY bloomsChanged)
    Q_PROPERTY(qreal ringBloomSweep READ ringBloomSweep NOTIFY bloomsChanged)
    Q_PROPERTY(bool beatBloomVisible READ beatBloomVisible NOTIFY bloomsChanged)
    Q_PROPERTY(qreal beatBloomRadius READ beatBloomRadius NOTIFY bloomsChanged)
    Q_PROPERTY(qreal beatBloomIntensity READ beatBloomIntensity NOTIFY bloomsChanged)
    Q_PROPERTY(qreal beatBloomStart READ beatBloomStart NOTIFY bloomsChanged)
    Q_PROPERTY(qreal beatBloomSweep READ beatBloomSweep NOTIFY bloomsChanged)
    Q_PROPERTY(QColor bloomColor READ bloomColor NOTIFY bloomsChanged)
    Q_PROPERTY(qreal bloomMargin READ bloomMargin CONSTANT)

public:
    explicit LedDialCanvas(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;
    // Limits hits to the dial's square, not the whole item with its glow margin.
    bool contains(const QPointF& point) const override;

    // The size is not stored separately; it always equals twice the face radius.
    qreal dialSize() const { return 2.0 * face_.radius; }
    void setDialSize(qreal size);
    // Follows the painter's rule for the widest glow at the current radius.
    qreal glowMargin() const;
    bool interactive() const { return interactive_; }
    void setInteractive(bool on);
    bool inputEnabled() const { return inputEnabled_; }
    void setInputEnabled(bool on);
    qreal dialOpacity() const;

    int beatsPerMeasure() const { return face_.beats; }
    void setBeatsPerMeasure(int beats);
    int currentBeat() const { return face_.currentBeat; }
    void setCurrentBeat(int beat);
    // Returns the list as stored, which may be shorter than the meter; levelAt fills the missing
    // beats when painting.
    QList<int> beatLevels() const { return face_.levels; }
    void setBeatLevels(const QList<int>& levels);
    bool warning() const { return face_.warning; }
    void setWarning(bool on);
    // Returns an invalid QVariant when the face holds no progress.
    QVariant progress() const;
    void setProgress(const QVariant& progress);
    QColor accentColor() const { return face_.accent; }
    void setAccentColor(const QColor& color);
    qreal playLevel() const { return face_.playLevel; }
    void setPlayLevel(qreal level);
    qreal flashLevel() const { return face_.flash; }
    void setFlashLevel(qreal level);
    bool glowShader() const { return face_.glowShader; }
    void setGlowShader(bool on);
    // Read from the input state; the same value is copied into face_.rotation whenever it changes.
    qreal wheelRotation() const { return state_.rotation(); }

    // Each bloom getter returns 0 when that bloom is absent; the visible flags tell the view
    // whether to draw it.
    bool ringBloomVisible() const { return ringBloom_.has_value(); }
    qreal ringBloomRadius() const { return ringBloom_ ? ringBloom_->radius : 0.0; }
    qreal ringBloomIntensity() const { return ringBloom_ ? ringBloom_->intensity : 0.0; }
    qreal ringBloomSweep() const { return ringBloom_ ? ringBloom_->sweep : 0.0; }
    bool beatBloomVisible() const { return beatBloom_.has_value(); }
    qreal beatBloomRadius() const { return beatBloom_ ? beatBloom_->radius : 0.0; }
    qreal beatBloomIntensity() const { return beatBloom_ ? beatBloom_->intensity : 0.0; }
    qreal beatBloomStart() const { return beatBloom_ ? beatBloom_->start : 0.0; }
    qreal beatBloomSweep() const { return beatBloom_ ? beatBloom_->sweep : 0.0; }
    QColor bloomColor() const;
    qreal bloomMargin() const { return dial::kBloomMargin; }

    // Read-only access to the whole face as it will be painted.
    const dial::DialFace& face() const { return face_; }

signals:
    // Carries the value a drag or wheel turn asks for. The canvas does not store it, and value_
    // changes only when QML writes it.
    void valueRequested(int value);
    void dialSizeChanged();
    void inputChanged();
    void faceChanged();
    // Kept apart from faceChanged so that per-beat flash changes do not notify every face
    // property.
    void flashLevelChanged();
    void wheelRotationChanged();
    void bloomsChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Input needs both flags. A display-only dial ignores pointer events even when enabled.
    bool acceptsInput() const { return interactive_ && inputEnabled_; }
    void faceEdited();
    void refreshBlooms();
    void request(std::optional<int> value);
    void turned(double before);

    // The single record every setter writes and that the painter and the bloom functions read.
    dial::DialFace face_;
    // Holds the painter's cached images from one paint to the next.
    dial::LedDialPainter painter_;
    LedDialState state_;
    // Recomputed together by refreshBlooms after every face or flash change.
    std::optional<dial::Bloom> ringBloom_;
    std::optional<dial::Bloom> beatBloom_;
    // Defaults for the reported tempo and its range, used until QML writes them.
    int value_ = 120;
    int minimum_ = 20;
    int maximum_ = 400;
    bool interactive_ = true;
    bool inputEnabled_ = true;
    bool dragging_ = false;
    // The y position of the last press or move, used for the per-event drag step.
    double lastY_ = 0.0;
};

} // namespace pv
