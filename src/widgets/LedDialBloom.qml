import QtQuick

// One additive glow of the dial, drawn by the glow program on a square centred on the dial.
ShaderEffect {
    id: bloom

    required property real dialRadius
    required property real radius
    required property real intensity
    required property real start
    required property real sweep
    required property color tint
    required property real seconds
    required property real margin

    width: 2 * (radius + margin)
    height: width

    // The program's eleven inputs, in order.
    property real uWidth: 2 * dialRadius
    property real uHeight: 2 * dialRadius
    property real uRadius: radius
    property real uTime: seconds
    property real uIntensity: intensity
    property real uStart: start
    property real uSweep: sweep
    property real uRed: tint.r
    property real uGreen: tint.g
    property real uBlue: tint.b
    property real uAlpha: 1.0

    blending: true
    fragmentShader: "qrc:/shaders/led_glow.frag.qsb"
}
