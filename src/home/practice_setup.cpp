#include "practice_setup.h"

#include "home_page_state.h"
#include "trainer_run.h"

#include <cmath>

namespace pv {

PracticeSetup::PracticeSetup(HomePageState& home) : QObject(&home), home_(home) {
    connect(&home, &HomePageState::settingsChanged, this, &PracticeSetup::changed);
}

int PracticeSetup::practiceMinutes() const {
    return home_.settings().practiceMinutes;
}
int PracticeSetup::practiceStart() const {
    return int(ClickSynth::nearest(home_.settings().practiceRange.start));
}
int PracticeSetup::practiceEnd() const {
    return int(ClickSynth::nearest(home_.settings().practiceRange.end));
}
double PracticeSetup::smoothness() const {
    return home_.settings().smoothness;
}

QString PracticeSetup::smoothnessKey() const {
    const double s = smoothness();
    if (s < 0.34)
        return QStringLiteral("smoothnessStepped");
    if (s >= 0.67)
        return QStringLiteral("smoothnessSmooth");
    return QStringLiteral("smoothnessMedium");
}

int PracticeSetup::stepIncrement() const {
    return PracticePlan::stepBpmFor(smoothness());
}
int PracticeSetup::stageCount() const {
    return int(buildPlan(home_.settings()).steps().size());
}
QString PracticeSetup::totalText() const {
    return formatSeconds(int(buildPlan(home_.settings()).totalDuration().count() / 1000));
}

void PracticeSetup::setPracticeMinutes(double minutes) {
    const int m = std::clamp(int(ClickSynth::nearest(minutes)), minMinutes, maxMinutes);
    home_.updateSetting([m](HomeSettings& s) { s.practiceMinutes = m; });
}

void PracticeSetup::setPracticeStart(int bpm) {
    const double v = std::clamp(bpm, minRangeBpm, maxRangeBpm);
    home_.updateSetting([v](HomeSettings& s) {
        s.practiceRange = {v, std::max(s.practiceRange.end, v)};
    });
}

void PracticeSetup::setPracticeEnd(int bpm) {
    const double v = std::clamp(bpm, minRangeBpm, maxRangeBpm);
    home_.updateSetting([v](HomeSettings& s) {
        s.practiceRange = {std::min(s.practiceRange.start, v), v};
    });
}

void PracticeSetup::setSmoothness(double value) {
    const double v = std::isnan(value) ? 0.5 : std::clamp(value, 0.0, 1.0);
    home_.updateSetting([v](HomeSettings& s) { s.smoothness = v; });
}

QString PracticeSetup::formatSeconds(int seconds) {
    const int s = std::max(seconds, 0);
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

} // namespace pv
