/*
 * Hands the palette, timing, opacity and window size of theme.h to QML as one singleton named
 * Theme, each value a CONSTANT property read through a static getter. The getters convert the ARGB
 * constants into QColor on every call and keep no copies, so theme.h stays the single place the
 * values live. The one piece of real state is the software-scene flag, measured once when the
 * engine makes the singleton and read through the only non-static getter.
 */
#pragma once

#include "widgets/theme.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace pv {

// The theme as the views see it: the palette and window size of theme.h, and how the scene
// is drawn, which is settled before the first window exists and never changes afterwards.
class ThemeObject : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Theme)
    QML_SINGLETON

    Q_PROPERTY(QColor accent READ accent CONSTANT)
    Q_PROPERTY(QColor textOnAccent READ textOnAccent CONSTANT)
    Q_PROPERTY(QColor surface READ surface CONSTANT)
    Q_PROPERTY(QColor textOnSurface READ textOnSurface CONSTANT)
    Q_PROPERTY(QColor containerHighest READ containerHighest CONSTANT)
    Q_PROPERTY(QColor containerHigh READ containerHigh CONSTANT)
    Q_PROPERTY(QColor containerLow READ containerLow CONSTANT)
    Q_PROPERTY(QColor tertiary READ tertiary CONSTANT)
    Q_PROPERTY(QColor outline READ outline CONSTANT)
    Q_PROPERTY(QColor outlineVariant READ outlineVariant CONSTANT)
    Q_PROPERTY(QColor tabUnselected READ tabUnselected CONSTANT)
    Q_PROPERTY(QColor warning READ warning CONSTANT)
    Q_PROPERTY(QColor error READ error CONSTANT)
    Q_PROPERTY(QColor scrim READ scrim CONSTANT)
    Q_PROPERTY(QColor buttonFill READ buttonFill CONSTANT)
    Q_PROPERTY(QColor buttonFillPressed READ buttonFillPressed CONSTANT)
    Q_PROPERTY(QColor hintGrey READ hintGrey CONSTANT)
    Q_PROPERTY(QColor captionGrey READ captionGrey CONSTANT)
    Q_PROPERTY(QColor labelGrey READ labelGrey CONSTANT)
    Q_PROPERTY(QColor arrowTeal READ arrowTeal CONSTANT)
    Q_PROPERTY(int themeAnimationMs READ themeAnimationMs CONSTANT)
    Q_PROPERTY(qreal disabledOpacity READ disabledOpacity CONSTANT)
    Q_PROPERTY(int windowWidth READ windowWidth CONSTANT)
    Q_PROPERTY(int windowHeight READ windowHeight CONSTANT)
    // True when the scene graph draws without a graphics API (Qt Quick's software
    // renderer): shader effects do not run there, so glows are drawn another way.
    Q_PROPERTY(bool softwareScene READ softwareScene CONSTANT)

public:
    // Called by the QML engine when the singleton is first needed; it runs the one-off renderer
    // probe, so making it is not free.
    explicit ThemeObject(QObject* parent = nullptr);

    // Every colour getter is static and builds a new QColor from theme.h's ARGB value on each
    // read; as the properties are CONSTANT, bindings that use them never re-evaluate.
    static QColor accent() { return QColor::fromRgba(theme::accent); }
    static QColor textOnAccent() { return QColor::fromRgba(theme::textOnAccent); }
    static QColor surface() { return QColor::fromRgba(theme::surface); }
    static QColor textOnSurface() { return QColor::fromRgba(theme::textOnSurface); }
    static QColor containerHighest() { return QColor::fromRgba(theme::containerHighest); }
    static QColor containerHigh() { return QColor::fromRgba(theme::containerHigh); }
    static QColor containerLow() { return QColor::fromRgba(theme::containerLow); }
    static QColor tertiary() { return QColor::fromRgba(theme::tertiary); }
    static QColor outline() { return QColor::fromRgba(theme::outline); }
    static QColor outlineVariant() { return QColor::fromRgba(theme::outlineVariant); }
    static QColor tabUnselected() { return QColor::fromRgba(theme::tabUnselected); }
    static QColor warning() { return QColor::fromRgba(theme::warning); }
    static QColor error() { return QColor::fromRgba(theme::error); }
    // fromRgba keeps the 0x2E alpha, so QML receives a translucent black rather than an opaque
    // one.
    static QColor scrim() { return QColor::fromRgba(theme::scrim); }
    static QColor buttonFill() { return QColor::fromRgba(theme::buttonFill); }
    static QColor buttonFillPressed() { return QColor::fromRgba(theme::buttonFillPressed); }
    static QColor hintGrey() { return QColor::fromRgba(theme::hintGrey); }
    static QColor captionGrey() { return QColor::fromRgba(theme::captionGrey); }
    static QColor labelGrey() { return QColor::fromRgba(theme::labelGrey); }
    static QColor arrowTeal() { return QColor::fromRgba(theme::arrowTeal); }
    static int themeAnimationMs() { return theme::animationMs; }
    static qreal disabledOpacity() { return theme::disabledOpacity; }
    // The fixed size is split in two because the properties are plain ints: 640 wide, 780 high.
    static int windowWidth() { return theme::windowSize.width(); }
    static int windowHeight() { return theme::windowSize.height(); }
    // The only instance getter: its value is measured at run time, not fixed at compile time.
    bool softwareScene() const { return softwareScene_; }

private:
    // Written once in the constructor's initializer list and never again.
    bool softwareScene_;
};

} // namespace pv
