#pragma once

#include "widgets/led_dial_look.h"

#include <QPointF>

class QPainter;

namespace pv::dial {

// Paints one arc stroke around centre. A blurred stroke is drawn as its exact blurred
// cross-section: one radial-gradient fill of the annular sector plus a soft blob beyond
// each end, which costs a single pass whatever the blur, instead of an offscreen layer
// and a convolution per frame. Whatever lies inside hiddenInside is covered by a later
// layer and is not filled.
void paintArcStroke(QPainter& painter, QPointF centre, const ArcStroke& stroke,
                    double hiddenInside = 0.0);

// How far a blurred stroke reaches beyond its edge, in multiples of the blur's sigma.
constexpr double kBlurReach = 2.5;

} // namespace pv::dial
