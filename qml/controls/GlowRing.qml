import QtQuick
import QtQuick.Controls
import Pulvano.Widgets

// A large round button: a dark disc with an accent border, a soft accent glow around it and
// an icon in the middle. Clicks are reported through `clicked`; it never takes the keyboard
// focus, so Space keeps reaching the home screen.
AbstractButton {
    id: ring

    property string iconName
    property real iconSize: 32
    // Optical centring: a play triangle looks off-centre when its box is centred.
    property real iconOffset: 0
    property real borderOpacity: 0.85
    // The glow as the design names it: its opacity and blur, in pixels.
    property real glowOpacity: 0.35
    property real glowBlur: 20

    implicitWidth: 68
    implicitHeight: 68
    focusPolicy: Qt.NoFocus

    // Shaped like the glow these buttons always had on OpenGL: strongest at the disc's edge,
    // fading quadratically to nothing blur + 16 px further out.
    readonly property real glowReach: glowBlur + 16
    readonly property real glowPeak: 0.35 * glowOpacity

    background: Item {
        // One drawing for every renderer: a radial gradient from the disc's edge outwards.
        RadialGlow {
            x: -ring.glowReach
            y: -ring.glowReach
            width: ring.width + 2 * ring.glowReach
            height: width
            discRadius: ring.width / 2
            reach: ring.glowReach
            color: Theme.accent
            peak: ring.glowPeak
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: ring.down ? Theme.buttonFillPressed : Theme.buttonFill
            border.width: 2.5
            border.color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b,
                                  ring.borderOpacity)
        }
    }

    contentItem: Item {
        Icon {
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: ring.iconOffset
            name: ring.iconName
            size: ring.iconSize
        }
    }
}
