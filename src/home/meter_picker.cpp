/*
 * Backs the meter picker: it reads time signature, subdivision, accents and swing from the home
 * root's settings and writes every change through the root's applySettings, which rebuilds, saves
 * and re-renders what plays. Each root settings or language change is re-emitted as meterChanged,
 * so the swing readout and hint built here are rebuilt too. The choosers, the swing toggle and the
 * meter reset do nothing while a trainer run locks the settings. Swing needs a subdivision for
 * which swingApplies holds: turning it on from another one moves to eighths and parks the old
 * subdivision on the root, and turning it off gives it back. Jumps the wheels did not make
 * themselves emit wheelsReset.
 */
#include "meter_picker.h"

#include "home_page_state.h"

#include <QVariantMap>
#include <algorithm>
#include <cmath>

namespace pv {

namespace {

// Kept index for index with detentKeys, so a detent's position also picks its label key.
constexpr std::array<double, 4> detents = {0.5, 0.58, shuffleSwing, 0.75};
constexpr std::array<const char*, 4> detentKeys = {"grooveSwingStraight", "grooveSwingLight",
                                                   "grooveSwingShuffle", "grooveSwingHard"};

// Returns N, one past the end, when the value is absent.
template <typename T, size_t N> int indexIn(const std::array<T, N>& all, T value) {
    return int(std::find(all.begin(), all.end(), value) - all.begin());
}

QString byId(const char* key) {
    return qtTrId(key);
}

} // namespace

MeterPickerState::MeterPickerState(HomePageState& home) : QObject(&home), home_(home) {
    connect(&home_, &HomePageState::settingsChanged, this, &MeterPickerState::meterChanged);
    // The swing readout and hint are built here.
    connect(&home_, &HomePageState::languageChanged, this, &MeterPickerState::meterChanged);
}

bool MeterPickerState::swingEnabled() const {
    return home_.settings().swingEnabled;
}
double MeterPickerState::swing() const {
    return home_.settings().swing;
}

// The nearest detent wins, and on a tie the earlier one stays; it counts only within 0.005. For
// example, 0.58 gives 1, while 0.6 is nearest 0.58 but 0.02 away, so it gives -1.
int MeterPickerState::detentOf(double swing) {
    int best = 0;
    for (int i = 0; i < int(detents.size()); ++i)
        if (std::fabs(swing - detents[size_t(i)]) < std::fabs(swing - detents[size_t(best)]))
            best = i;
    return std::fabs(swing - detents[size_t(best)]) <= 0.005 ? best : -1;
}

// Empty while swing is off. Shuffle keeps one decimal and other values are rounded, so 0.58 reads
// "58%  " followed by the light detent's text.
QString MeterPickerState::swingReadout(bool enabled, double swing) {
    if (!enabled)
        return QString();
    const double percent = 100.0 * swing;
    QString text = swing == shuffleSwing ? QString::number(percent, 'f', 1)
                                    : QString::number(std::llround(percent));
    text += QStringLiteral("%  ");
    if (const int detent = detentOf(swing); detent >= 0)
        text += byId(detentKeys[size_t(detent)]);
    return text;
}

QList<double> MeterPickerState::swingDetents() const {
    return QList<double>(detents.begin(), detents.end());
}

QStringList MeterPickerState::swingDetentKeys() const {
    QStringList keys;
    for (const char* key : detentKeys)
        keys << QString::fromLatin1(key);
    return keys;
}

// The lock hint wins while swing is on; otherwise the auto-eighth hint appears only when the
// current subdivision cannot swing.
QString MeterPickerState::swingHint() const {
    if (swingEnabled())
        return byId("swingLockHint");
    if (!swingApplies(home_.subdivision()))
        return byId("swingAutoEighthHint");
    return QString();
}

int MeterPickerState::timeSignatureIndex() const {
    return indexIn(allTimeSignatures, home_.timeSignature());
}
int MeterPickerState::subdivisionIndex() const {
    return indexIn(allSubdivisions, home_.subdivision());
}
QList<int> MeterPickerState::beatLevels() const {
    return home_.beatLevels();
}

QStringList MeterPickerState::timeSignatureLabels() const {
    QStringList labels;
    for (TimeSignature ts : allTimeSignatures)
        labels << label(ts);
    return labels;
}

// With swing on, only the subdivisions that swing applies to are offered as selectable.
QVariantList MeterPickerState::subdivisionEntries() const {
    QVariantList entries;
    for (Subdivision sub : allSubdivisions)
        entries << QVariantMap{
            {QStringLiteral("glyph"), glyph(sub)},
            {QStringLiteral("nameKey"), nameKey(sub)},
            {QStringLiteral("selectable"), !swingEnabled() || swingApplies(sub)}};
    return entries;
}

double MeterPickerState::snappedSwing(double value) {
    if (std::fabs(value - shuffleSwing) < 0.012)
        return shuffleSwing;
    if (std::fabs(value - 0.5) < 0.008)
        return 0.5;
    return value;
}

void MeterPickerState::setSwing(double value) {
    if (!std::isfinite(value))
        return;
    // Snapping happens before clamping, so a snapped value is still held within the limits.
    const double swing = std::clamp(snappedSwing(value), limits::minSwing, limits::maxSwing);
    home_.applySettings([&](HomeSettings& s) { s.swing = swing; });
}

void MeterPickerState::setSubdivisionAndSwing(Subdivision sub, bool swingOn) {
    home_.applySettings([&](HomeSettings& s) {
        s.subdivision = sub;
        s.swingEnabled = swingOn;
    });
}

void MeterPickerState::toggleSwing(bool on) {
    if (on == swingEnabled() || home_.settingsLocked())
        return;
    const Subdivision current = home_.subdivision();
    if (on) {
        if (swingApplies(current)) {
            home_.setSwingRestoreSubdivision(std::nullopt);
            setSubdivisionAndSwing(current, true);
        } else {
            home_.setSwingRestoreSubdivision(current);
            setSubdivisionAndSwing(Subdivision::eighth, true);
            emit wheelsReset();
        }
        return;
    }
    // Swing is off before the wheel moves, so the jump is never taken for a refused entry.
    const auto restore = home_.swingRestoreSubdivision();
    home_.setSwingRestoreSubdivision(std::nullopt);
    setSubdivisionAndSwing(restore.value_or(current), false);
    // The wheels are told only when the subdivision actually changes.
    if (restore && *restore != current)
        emit wheelsReset();
}

void MeterPickerState::chooseTimeSignature(int index) {
    if (index < 0 || index >= int(allTimeSignatures.size()) || home_.settingsLocked())
        return;
    const TimeSignature ts = allTimeSignatures[size_t(index)];
    if (ts == home_.timeSignature())
        return;
    home_.applySettings([&](HomeSettings& s) {
        s.timeSignature = ts;
        // A new signature has a different beat count, so the accents go back to that signature's
        // defaults.
        s.beatLevels = defaultLevels(ts);
    });
}

// Returns false when refused, true when applied or already chosen. A swing-incompatible choice
// starts a snap-back, and while it runs every further choice is refused.
bool MeterPickerState::chooseSubdivision(int index) {
    if (snapBackActive() || index < 0 || index >= int(allSubdivisions.size()) ||
        home_.settingsLocked())
        return false;
    const Subdivision sub = allSubdivisions[size_t(index)];
    if (sub == home_.subdivision())
        return true;
    if (swingEnabled() && !swingApplies(sub)) {
        snapBack_ = home_.services().scheduler.singleShot(snapBackDuration, [this] {
            // Clearing the handle ends snapBackActive once the snap-back time is over.
            snapBack_.reset();
            emit snapBackActiveChanged();
        });
        emit snapBackActiveChanged();
        // Sends the current index so the wheel can return to it.
        emit subdivisionSnapBack(subdivisionIndex());
        return false;
    }
    home_.applySettings([&](HomeSettings& s) { s.subdivision = sub; });
    return true;
}

void MeterPickerState::cycleAccent(int beat) {
    // Ignores beats outside the current accent list.
    if (beat < 0 || beat >= home_.beatLevels().size())
        return;
    home_.applySettings(
        [&](HomeSettings& s) { s.beatLevels[beat] = cycleLevel(s.beatLevels[beat]); });
}

void MeterPickerState::resetAccents() {
    home_.applySettings([](HomeSettings& s) { s.beatLevels = defaultLevels(s.timeSignature); });
}

void MeterPickerState::resetMeter() {
    if (home_.settingsLocked())
        return;
    // Dropping the parked subdivision keeps a later swing-off from undoing this reset's quarter.
    if (swingEnabled())
        home_.setSwingRestoreSubdivision(std::nullopt);
    home_.applySettings([](HomeSettings& s) {
        s.swingEnabled = false;
        // Custom accents in 4/4 survive this reset.
        if (s.timeSignature != TimeSignature::fourFour) {
            s.timeSignature = TimeSignature::fourFour;
            s.beatLevels = defaultLevels(TimeSignature::fourFour);
        }
        s.subdivision = Subdivision::quarter;
    });
    emit wheelsReset();
}

} // namespace pv
