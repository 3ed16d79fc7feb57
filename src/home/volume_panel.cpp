/*
 * Bridges the volume and timbre controls to the home page's settings. Getters read the current
 * settings, and setters check or clamp their input before writing it through updateSetting. Voice
 * volumes and timbres also ask the root for a sound restart; the master volume skips it. Any
 * settings change re-emits both notify signals, and a language change re-emits the volume signal
 * so the muted readout is rebuilt.
 */
#include "volume_panel.h"

#include "audio/click_synth.h"
#include "home_page_state.h"

#include <algorithm>
#include <cmath>

namespace pv {

namespace {

// Position of `value` in `all`. A value that is not listed gives N, one past the last index.
template <typename T, size_t N> int indexIn(const std::array<T, N>& all, T value) {
    return int(std::find(all.begin(), all.end(), value) - all.begin());
}

// Slider values are limited to 0..1; a value that is no number changes nothing.
std::optional<double> unit(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    // For example, 1.3 gives 1.0 and -0.2 gives 0.0, while NaN and infinities give nothing.
    return std::clamp(value, 0.0, 1.0);
}

} // namespace

VolumePanelState::VolumePanelState(HomePageState& home) : QObject(&home), home_(home) {
    connect(&home_, &HomePageState::settingsChanged, this, [this] {
        emit volumesChanged();
        emit soundsChanged();
    });
    // The muted readout is built here.
    connect(&home_, &HomePageState::languageChanged, this, &VolumePanelState::volumesChanged);
}

double VolumePanelState::mutedVolume() {
    return limits::mutedVolume;
}

double VolumePanelState::masterVolume() const {
    return home_.settings().masterVolume;
}
double VolumePanelState::volAccent() const {
    return home_.settings().volAccent;
}
double VolumePanelState::volNormal() const {
    return home_.settings().volNormal;
}
double VolumePanelState::volSub() const {
    return home_.settings().volSub;
}

void VolumePanelState::setMasterVolume(double value) {
    const auto volume = unit(value);
    if (!volume)
        return;
    // The root hands it to the engine: heard at once, nothing re-rendered.
    home_.updateSetting([&](HomeSettings& s) { s.masterVolume = *volume; });
}

void VolumePanelState::setVoiceVolume(int voice, double value) {
    const auto volume = unit(value);
    if (!volume)
        return;
    home_.updateSetting([&](HomeSettings& s) {
        // A voice number outside the three enum values changes no field, but the sound restart
        // below still runs.
        switch (voice) {
        case AccentVoice:
            s.volAccent = *volume;
            break;
        case NormalVoice:
            s.volNormal = *volume;
            break;
        case SubVoice:
            s.volSub = *volume;
            break;
        }
    });
    home_.scheduleSoundRestart();
}

void VolumePanelState::volumeReleased() {
    home_.flushSave();
}

QString VolumePanelState::volumeReadout(double value) {
    // Written as a negated comparison so that NaN, for which every comparison is false, also reads
    // as muted.
    if (!(value > limits::mutedVolume))
        return qtTrId("mutedLabel");
    // For example, 0.704 becomes 70.4, which rounds to 70 and shows as "70%".
    return QString::number(std::llround(std::clamp(value, 0.0, 1.0) * 100.0)) + QLatin1Char('%');
}

int VolumePanelState::soundAccent() const {
    return indexIn(allTimbres, home_.settings().soundAccent);
}
int VolumePanelState::soundNormal() const {
    return indexIn(allTimbres, home_.settings().soundNormal);
}
int VolumePanelState::soundSub() const {
    return indexIn(allTimbres, home_.settings().soundSub);
}

QStringList VolumePanelState::timbreKeys() const {
    QStringList keys;
    for (ClickTimbre timbre : allTimbres)
        keys << labelKey(timbre);
    return keys;
}

void VolumePanelState::setTimbre(int voice, int timbreIndex) {
    // An out-of-range index is dropped before anything is written or previewed.
    if (timbreIndex < 0 || timbreIndex >= int(allTimbres.size()))
        return;
    const ClickTimbre timbre = allTimbres[size_t(timbreIndex)];
    home_.updateSetting([&](HomeSettings& s) {
        switch (voice) {
        case AccentVoice:
            s.soundAccent = timbre;
            break;
        case NormalVoice:
            s.soundNormal = timbre;
            break;
        case SubVoice:
            s.soundSub = timbre;
            break;
        }
    });
    home_.scheduleSoundRestart();
    // Played on the effect voice, so the choice is heard now and not only after the restart.
    home_.engine().playEffect(ClickSynth::buildPreviewWav(timbre));
}

} // namespace pv
