import QtQuick
import Pulvano
import Pulvano.Widgets

// The LED dial as the home screen shows it, on the metronome and the trainer alike: the
// tempo and its limits, the meter and its accents, the sounding beat, and whether and how
// long it plays. Each view adds what differs: the warning, the input and the centre.
LedDial {
    required property HomePageState home
    readonly property MetronomeTransport transport: home.transport

    value: home.bpm
    min: home.minBpm
    max: home.maxBpm
    beatsPerMeasure: home.beats
    currentBeat: transport.currentBeat
    beatLevels: home.beatLevels
    accentColor: Theme.accent
    playLevel: home.playing ? 1.0 : 0.0
    flashLevel: transport.flashLevel
    playSeconds: transport.playSeconds
}
