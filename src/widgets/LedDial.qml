import QtQuick
import Pulvano.Widgets

// The LED dial: beat ring, tick wheel, knob and glow, with the caller's content in the
// middle. It keeps no tempo: it shows `value` and reports a new tempo from a drag or a wheel
// turn through valueRequested(value); the caller decides whether to take it.
Item {
    id: root

    property int value: 120
    property int min: 20
    property int max: 400
    property int beatsPerMeasure: 4
    property int currentBeat: -1
    property var beatLevels: []
    property bool warning: false
    property bool interactive: true
    // 0..1, or undefined / a negative number for none.
    property var progress: undefined
    property real size: 340
    property color accentColor: Theme.accent
    property real playLevel: 0
    property real flashLevel: 0
    property real playSeconds: 0
    // False when the glow program could not be loaded; the dial then paints its own glow.
    property bool shaderAvailable: true

    // Content placed in the middle of the dial, above the painting.
    default property alias center: centerSlot.data

    signal valueRequested(int value)

    implicitWidth: size
    implicitHeight: size
    opacity: canvas.dialOpacity

    LedDialCanvas {
        id: canvas
        anchors.centerIn: parent
        dialSize: root.size
        value: root.value
        minimum: root.min
        maximum: root.max
        interactive: root.interactive
        inputEnabled: root.enabled
        beatsPerMeasure: root.beatsPerMeasure
        currentBeat: root.currentBeat
        beatLevels: root.beatLevels
        warning: root.warning
        progress: root.progress
        accentColor: root.accentColor
        playLevel: root.playLevel
        flashLevel: root.flashLevel
        glowShader: root.shaderAvailable && glowProgram.usable
        onValueRequested: value => root.valueRequested(value)
    }

    // Whether the glow program runs here: the software renderer has no shaders, and a
    // program that fails to load falls back to the painted glow without a word.
    QtObject {
        id: glowProgram
        property bool failed: false
        readonly property bool usable: !Theme.softwareScene && !failed
    }

    Loader {
        anchors.centerIn: parent
        active: canvas.ringBloomVisible
        sourceComponent: LedDialBloom {
            dialRadius: root.size / 2
            radius: canvas.ringBloomRadius
            intensity: canvas.ringBloomIntensity
            start: 0
            sweep: canvas.ringBloomSweep
            tint: canvas.bloomColor
            seconds: root.playSeconds
            margin: canvas.bloomMargin
            onStatusChanged: if (status === ShaderEffect.Error) glowProgram.failed = true
        }
    }

    Loader {
        anchors.centerIn: parent
        active: canvas.beatBloomVisible
        sourceComponent: LedDialBloom {
            dialRadius: root.size / 2
            radius: canvas.beatBloomRadius
            intensity: canvas.beatBloomIntensity
            start: canvas.beatBloomStart
            sweep: canvas.beatBloomSweep
            tint: canvas.bloomColor
            seconds: root.playSeconds
            margin: canvas.bloomMargin
            onStatusChanged: if (status === ShaderEffect.Error) glowProgram.failed = true
        }
    }

    Item {
        id: centerSlot
        anchors.centerIn: parent
        width: childrenRect.width
        height: childrenRect.height
    }
}
