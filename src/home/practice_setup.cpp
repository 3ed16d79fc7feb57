/*
 * Exposes the trainer's practice settings to the view. The getters read HomePageState's settings,
 * and the stage count and total length come from building a plan over them on each call. The
 * setters ignore non-finite input, round and clamp, then write through updateSetting; the
 * settingsChanged connection turns every write into changed. Start and end keep start ≤ end by
 * moving the other bound. Typed text is parsed by typedBpm and then goes through the same setters.
 */
#include "practice_setup.h"

#include "home_page_state.h"
#include "trainer_run.h"

#include <cmath>
#include <optional>

namespace pv {

namespace {

// A whole tempo within the limits, or nothing for a value that is no number.
std::optional<double> wholeBpm(double bpm) {
    if (!std::isfinite(bpm))
        return std::nullopt;
    // std::round rounds halves away from zero: 120.5 becomes 121 before the clamp.
    return std::clamp(std::round(bpm), double(limits::minBpm), double(limits::maxBpm));
}

// The typed text as a number, or nothing when it is none. Digits only: the field's own
// filter lets nothing else through, and a sign or a fraction is not a tempo anyone typed.
std::optional<double> typedBpm(const QString& text) {
    const QString digits = text.trimmed();
    if (digits.isEmpty() ||
        !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    bool ok = false;
    const qlonglong value = digits.toLongLong(&ok);
    // More digits than a 64-bit number holds are still far above the limit.
    return ok ? double(std::min<qlonglong>(value, limits::maxBpm + 1)) : double(limits::maxBpm);
}

} // namespace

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
    // 0.2 reads as stepped, 0.5 as medium, and 0.67 or more as smooth.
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
    // The plan's total is in milliseconds; dividing by 1000 drops any part of a second.
    return formatSeconds(int(buildPlan(home_.settings()).totalDuration().count() / 1000));
}

void PracticeSetup::setPracticeMinutes(double minutes) {
    if (!std::isfinite(minutes))
        return;
    const int m = int(std::clamp(std::round(minutes), double(limits::minPracticeMinutes),
                                 double(limits::maxPracticeMinutes)));
    home_.updateSetting([m](HomeSettings& s) { s.practiceMinutes = m; });
}

void PracticeSetup::setPracticeStart(double bpm) {
    const auto v = wholeBpm(bpm);
    if (!v)
        return;
    home_.updateSetting([v = *v](HomeSettings& s) {
        // A start above the end drags the end along: range 100–120 with start 130 becomes 130–130.
        s.practiceRange = {v, std::max(s.practiceRange.end, v)};
    });
}

void PracticeSetup::setPracticeEnd(double bpm) {
    const auto v = wholeBpm(bpm);
    if (!v)
        return;
    home_.updateSetting([v = *v](HomeSettings& s) {
        // An end below the start drags the start down with it: 100–120 with end 90 becomes 90–90.
        s.practiceRange = {std::min(s.practiceRange.start, v), v};
    });
}

bool PracticeSetup::applyStartText(const QString& text) {
    const auto v = typedBpm(text);
    if (v)
        setPracticeStart(*v);
    // True whenever the text was a number, even if clamping changed the value that was stored.
    return v.has_value();
}

bool PracticeSetup::applyEndText(const QString& text) {
    const auto v = typedBpm(text);
    if (v)
        setPracticeEnd(*v);
    return v.has_value();
}

void PracticeSetup::setSmoothness(double value) {
    if (!std::isfinite(value))
        return;
    const double v = std::clamp(value, 0.0, 1.0);
    home_.updateSetting([v](HomeSettings& s) { s.smoothness = v; });
}

QString PracticeSetup::formatSeconds(int seconds) {
    const int s = std::max(seconds, 0);
    // 605 gives "10:05". A negative count shows as "0:00".
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

} // namespace pv
