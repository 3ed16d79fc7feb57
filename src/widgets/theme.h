#pragma once

#include <QRgb>
#include <QSize>

// The dark LED theme: every colour the views and the drawn controls share, and the one
// window size. One accent colour marks every active or selected state.
namespace pv::theme {

constexpr QRgb accent = 0xFF3EE7F2;
constexpr QRgb textOnAccent = 0xFF06282C;
constexpr QRgb surface = 0xFF1B1F25;
constexpr QRgb textOnSurface = 0xFFD9DEE5;
constexpr QRgb containerHighest = 0xFF2A303A;
constexpr QRgb containerHigh = 0xFF232830;
constexpr QRgb containerLow = 0xFF20242B;
constexpr QRgb tertiary = 0xFF5A89A0;
constexpr QRgb outline = 0xFF6A7480;
constexpr QRgb outlineVariant = 0xFF3A424C;
constexpr QRgb tabUnselected = 0xFF5C6672;
constexpr QRgb warning = 0xFFFFA742;
// The error role of the dark scheme (the light tone of its red): a reset that loses settings,
// a lock, a muted voice. Not the count-in orange, which means "about to start".
constexpr QRgb error = 0xFFFFB4AB;
// What a modal pop-up lays over the window behind it: black at 18 %.
constexpr QRgb scrim = 0x2E000000;
constexpr QRgb buttonFill = 0xFF262B32;
// The fill of a round button while it is held: buttonFill lightened by 30 %.
constexpr QRgb buttonFillPressed = 0xFF313841;
constexpr QRgb hintGrey = 0xFF57616D;
constexpr QRgb captionGrey = 0xFF7C8794;
constexpr QRgb labelGrey = 0xFF8A93A0;
constexpr QRgb arrowTeal = 0xFF2E7A84;

constexpr int animationMs = 200;
// A disabled button fades to this opacity, its caption with it.
constexpr double disabledOpacity = 0.45;

// The window is fixed at this size, in logical pixels.
constexpr QSize windowSize{640, 780};

} // namespace pv::theme
