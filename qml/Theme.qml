pragma Singleton
import QtQuick

// The dark LED theme: one accent colour marks every active or selected state.
QtObject {
    readonly property color accent: "#3EE7F2"
    readonly property color textOnAccent: "#06282C"
    readonly property color surface: "#1B1F25"
    readonly property color textOnSurface: "#D9DEE5"
    readonly property color containerHighest: "#2A303A"
    readonly property color containerHigh: "#232830"
    readonly property color containerLow: "#20242B"
    readonly property color tertiary: "#5A89A0"
    readonly property color outline: "#6A7480"
    readonly property color outlineVariant: "#3A424C"
    readonly property color tabUnselected: "#5C6672"
    readonly property color warning: "#FFA742"
    readonly property color buttonFill: "#262B32"
    readonly property color hintGrey: "#57616D"
    readonly property color captionGrey: "#7C8794"
    readonly property color labelGrey: "#8A93A0"
    readonly property color arrowTeal: "#2E7A84"
    readonly property int themeAnimationMs: 200
}
