/*
 * Turns one preset slot, a JSON object that may have been edited by hand, into new settings or
 * into the text of its panel label. Every value read from a slot goes through number(), so a value
 * that is missing, of the wrong type or not finite counts as absent. Whole values then go through
 * wholeIn(), which limits them before they are truncated. Values a slot lacks fall back either to
 * the current settings or to fixed defaults.
 */
#include "settings/preset_values.h"

#include <QJsonArray>
#include <algorithm>
#include <cmath>
#include <optional>

namespace pv {

namespace {

// A finite number stored under key, or none (absent, text, null, a bool, ...).
std::optional<double> number(const QJsonObject& slot, const QString& key) {
    const QJsonValue value = slot.value(key);
    // QJsonValue holds every JSON number as a double, so a whole number in the file passes this
    // check too.
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        return std::nullopt;
    return value.toDouble();
}

// Truncated toward zero and limited; the limit comes first so that the conversion to int
// only ever sees a number in range.
int wholeIn(double value, int low, int high) {
    // With low 1 and high 10, 12.7 gives 10, -3.9 gives 1 and 7.9 gives 7.
    return int(std::trunc(std::clamp(value, double(low), double(high))));
}

} // namespace

HomeSettings withMetroPreset(const HomeSettings& current, const QJsonObject& slot) {
    HomeSettings next = current;
    // A missing tempo keeps the current one, and a stored 120.9 becomes 120.
    next.bpm = wholeIn(number(slot, QStringLiteral("bpm")).value_or(current.bpm), limits::minBpm,
                       limits::maxBpm);
    next.timeSignature =
        timeSignatureByName(slot.value(QStringLiteral("ts")).toString(), current.timeSignature);
    next.subdivision =
        subdivisionByName(slot.value(QStringLiteral("sub")).toString(), current.subdivision);
    const QJsonValue swingOn = slot.value(QStringLiteral("swingOn"));
    // Only a real JSON true turns swing on, so the text "true" leaves it off, and the newly set
    // subdivision must allow swing.
    next.swingEnabled = swingOn.isBool() && swingOn.toBool() && swingApplies(next.subdivision);
    next.swing = std::clamp(number(slot, QStringLiteral("swing")).value_or(defaultSwing),
                            limits::minSwing, limits::maxSwing);
    // The levels are checked against next.timeSignature, so the meter has to be set before this
    // line.
    next.beatLevels = decodeLevels(slot.value(QStringLiteral("levels")), next.timeSignature);
    return next;
}

HomeSettings withTrainerPreset(const HomeSettings& current, const QJsonObject& slot) {
    HomeSettings next = current;
    next.practiceMinutes =
        wholeIn(number(slot, QStringLiteral("min")).value_or(current.practiceMinutes),
                limits::minPracticeMinutes, limits::maxPracticeMinutes);
    const int start =
        wholeIn(number(slot, QStringLiteral("start")).value_or(60), limits::minBpm, limits::maxBpm);
    const int end =
        wholeIn(number(slot, QStringLiteral("end")).value_or(120), limits::minBpm, limits::maxBpm);
    // An end below the start is raised to it: start 100 and end 80 give the range 100 to 100.
    next.practiceRange = {double(start), double(std::max(start, end))};
    next.smoothness = std::clamp(number(slot, QStringLiteral("smooth")).value_or(0.5), 0.0, 1.0);
    return next;
}

namespace {

// A stored whole number as the label shows it; a value that is no number shows a dash.
QString shownNumber(const QJsonObject& slot, const QString& key, std::optional<int> absent = {}) {
    if (const auto value = number(slot, key))
        return QString::number(qint64(std::trunc(std::clamp(*value, -1e9, 1e9))));
    // A missing key shows its default, but a key holding a non-number shows the dash: a missing
    // "start" shows "60", while "start": "x" shows "–".
    if (absent && !slot.contains(key))
        return QString::number(*absent);
    return QStringLiteral("–");
}

} // namespace

QString metroPresetLabel(const QJsonObject& slot) {
    const auto ts = timeSignatureByName(slot.value(QStringLiteral("ts")).toString());
    const auto sub = subdivisionByName(slot.value(QStringLiteral("sub")).toString());
    // An unknown meter or subdivision name leaves its part of the label empty.
    return shownNumber(slot, QStringLiteral("bpm")) + QStringLiteral(" BPM · ") +
           (ts ? label(*ts) : QString()) + QLatin1Char(' ') + (sub ? glyph(*sub) : QString());
}

QString trainerPresetLabel(const QJsonObject& slot) {
    return shownNumber(slot, QStringLiteral("start"), 60) + QStringLiteral(" → ") +
           shownNumber(slot, QStringLiteral("end"), 120) + QStringLiteral(" BPM · ");
}

int presetMinutes(const QJsonObject& slot) {
    // The wide limit only keeps the conversion to int in range: a missing value gives 5 and 12.5
    // gives 12.
    return wholeIn(number(slot, QStringLiteral("min")).value_or(5), -1'000'000, 1'000'000);
}

} // namespace pv
