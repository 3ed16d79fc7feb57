/*
 * Backs the home page's editor views: each control's getter reads HomePageState's settings, and
 * each setter writes them through updateSetting or applySettings, then adds what that write does
 * not cover itself, such as the engine volume, a voice restart or a wheel reset. Open editors form
 * a stack in snapshots_, in the order they opened. beginEdit pushes a captured snapshot, keepEdit
 * drops it and flushes the save, and cancelTransaction removes it and hands it to the restoreAsync
 * coroutine. That coroutine writes back settings, volume, window mode, language, presets and the
 * stored settings in turn. When the window closes, settleAsync unwinds the stack newest first.
 * swingRestore_ holds the subdivision that swing-off returns to, and it travels inside every
 * snapshot.
 */
#include "editors.h"

#include "audio/click_synth.h"
#include "home_page_state.h"
#include "settings/preset_values.h"
#include "trainer_run.h"
#include "transport.h"
#include "window_modes.h"

#include <QLoggingCategory>
#include <QVariantMap>
#include <algorithm>
#include <cmath>

// Only warnings and above are enabled by default for this category, which covers everything this
// file logs.
Q_LOGGING_CATEGORY(lcEditors, "pulvano.editors", QtWarningMsg)

namespace pv {

namespace {

// The swing chips in ascending order. detentOf returns indices into this array, and detentKeys
// holds the matching label key at each index, so both arrays must keep the same length and order.
constexpr std::array<double, 4> detents = {0.5, 0.58, Editors::shuffle, 0.75};
constexpr std::array<const char*, 4> detentKeys = {"grooveSwingStraight", "grooveSwingLight",
                                                   "grooveSwingShuffle", "grooveSwingHard"};

// Returns N when value is absent, because std::find then returns end(). A setting missing from the
// list therefore reads as an index one past the last entry.
template <typename T, size_t N> int indexIn(const std::array<T, N>& all, T value) {
    return int(std::find(all.begin(), all.end(), value) - all.begin());
}

// Slider values are limited to 0..1; a value that is no number changes nothing.
std::optional<double> unit(double value) {
    // NaN and infinities are rejected before clamping, because std::clamp would pass a NaN
    // straight through. For example, 1.4 becomes 1.0 and -0.2 becomes 0.0.
    if (!std::isfinite(value))
        return std::nullopt;
    return std::clamp(value, 0.0, 1.0);
}

QString byId(const char* key) {
    return qtTrId(key);
}

} // namespace

// Parented to the home state, which therefore owns and deletes it. Any settings change
// re-announces all four property groups, since one write can touch volumes, sounds, meter and
// presets together.
Editors::Editors(HomePageState& home) : QObject(&home), home_(home) {
    connect(&home_, &HomePageState::settingsChanged, this, [this] {
        emit volumesChanged();
        emit soundsChanged();
        emit meterChanged();
        emit presetsChanged();
    });
    // Starting or ending a trainer plan locks or unlocks the presets, so the lock and the preset
    // rows are re-announced.
    connect(home_.trainer(), &TrainerRun::planActiveChanged, this, [this] {
        emit presetsLockedChanged();
        emit presetsChanged();
    });
}

// ---- Transactions

void Editors::beginEdit(const QString& key, bool keepsOnClose) {
    // Reopening a key replaces its snapshot instead of stacking a second one. Each key therefore
    // appears at most once, and a reopened key moves to the top.
    std::erase_if(snapshots_, [&](const OpenEdit& held) { return held.key == key; });
    snapshots_.push_back({key, captureSnapshot(), keepsOnClose});
    emit openEditorsChanged();
}

void Editors::keepEdit(const QString& key) {
    // For an unknown key nothing is emitted and no save is flushed, so a keep that follows a
    // cancel does nothing.
    if (std::erase_if(snapshots_, [&](const OpenEdit& held) { return held.key == key; }) == 0)
        return;
    emit openEditorsChanged();
    home_.flushSave();
}

Completion Editors::cancelTransaction(const QString& key) {
    const auto held = std::find_if(snapshots_.begin(), snapshots_.end(),
                                   [&](const OpenEdit& h) { return h.key == key; });
    if (held == snapshots_.end())
        return Completion::completed();
    // The snapshot is moved out before erase invalidates the iterator. The entry is gone before
    // the restore starts, so a second cancel of the same key completes at once.
    const SettingsSnapshot snapshot = std::move(held->snapshot);
    snapshots_.erase(held);
    emit openEditorsChanged();
    return restoreSnapshot(snapshot);
}

Completion Editors::settleForClose() {
    return settleAsync();
}

Async Editors::settleAsync() {
    const auto ticket = home_.lifeTicket();
    // Each pass takes whichever entry is newest now. The loop stops as soon as the home state has
    // died during an awaited restore.
    while (ticket.ownerAlive() && !snapshots_.empty()) {
        // Copied rather than referenced, because cancelTransaction erases this element.
        const OpenEdit newest = snapshots_.back();
        if (newest.keepsOnClose) {
            // What it changed is written by the save that follows.
            snapshots_.pop_back();
            emit openEditorsChanged();
            continue;
        }
        // cancelTransaction removes the entry itself before restoring, which advances the loop.
        // Awaiting each restore keeps them strictly one at a time, newest first.
        const Completion restored = cancelTransaction(newest.key);
        co_await restored;
    }
}

QStringList Editors::openEditors() const {
    QStringList keys;
    for (const OpenEdit& held : snapshots_)
        keys << held.key;
    return keys;
}

QString Editors::newestQuickMenu() const {
    // Scanned from the end of openEditors. For example, open keys [volume, meter, metroPresets]
    // give metroPresets, and a list with none of these three gives an empty string.
    static const QStringList quickMenus{QStringLiteral("volume"), QStringLiteral("metroPresets"),
                                        QStringLiteral("trainerPresets")};
    const QStringList open = openEditors();
    for (auto key = open.crbegin(); key != open.crend(); ++key)
        if (quickMenus.contains(*key))
            return *key;
    return {};
}

bool Editors::hasSnapshot(const QString& key) const {
    return openEditors().contains(key);
}

SettingsSnapshot Editors::captureSnapshot() const {
    std::optional<QString> locale;
    // localeOverrideTag is a callable that may be unset. In that case the snapshot holds no
    // locale, and restoreAsync skips the language step.
    if (home_.localeOverrideTag)
        locale = home_.localeOverrideTag();
    // swingRestore_ goes into the snapshot, so a cancel also restores which subdivision swing-off
    // will return to.
    return captureSettingsSnapshot(home_.settings(), swingRestore_, locale);
}

Completion Editors::restoreSnapshot(const SettingsSnapshot& snapshot) {
    return restoreAsync(snapshot);
}

// Takes the snapshot by value, so it stays alive across the awaits whatever happens to the
// caller's copy.
Async Editors::restoreAsync(SettingsSnapshot snapshot) {
    // After each await, the ticket reports whether the home state still exists; once it does not,
    // every remaining step is skipped.
    const auto ticket = home_.lifeTicket();
    // Nothing saved or re-rendered in between may carry the values being put back over.
    home_.cancelPendingSave();
    if (home_.disposed())
        co_return;
    // Read once and used twice. While a plan runs, restoredSettings is told so, and swingRestore_
    // keeps its current value.
    const bool planActive = home_.trainer()->planActive();
    home_.updateSetting([&](HomeSettings& s) { s = restoredSettings(s, snapshot, planActive); });
    home_.cancelPendingSave(); // written below, at once
    if (!planActive)
        swingRestore_ = snapshot.swingRestoreSubdivision;
    emit wheelsReset();
    // Master volume and always-on-top are pushed explicitly from the restored settings, just as
    // setMasterVolume pushes the volume itself.
    home_.engine().setMasterVolume(home_.settings().masterVolume);
    home_.windowModes()->keepOnTop(home_.settings().alwaysOnTop);

    // The language is set only when all three pieces are present and the current tag differs from
    // the saved one. A matching tag skips the await entirely.
    if (snapshot.localeOverride && home_.setLocaleOverride && home_.localeOverrideTag &&
        home_.localeOverrideTag() != *snapshot.localeOverride) {
        const Completion language = home_.setLocaleOverride(*snapshot.localeOverride);
        co_await language;
        if (language.failed())
            qCWarning(lcEditors) << "restoring the language:" << language.error();
        if (!ticket.ownerAlive())
            co_return;
    }
    // Presets are written before the settings. Each failure is only logged, so the next write
    // still happens.
    const Completion presets = persistPresets();
    co_await presets;
    if (presets.failed())
        qCWarning(lcEditors) << "restoring the presets:" << presets.error();
    if (!ticket.ownerAlive())
        co_return;
    const Completion saved = home_.saveNow();
    co_await saved;
    if (saved.failed())
        qCWarning(lcEditors) << "restoring the settings:" << saved.error();
    if (!ticket.ownerAlive())
        co_return;
    // The voice restart comes last, once the settings it renders from have been put back and
    // written.
    home_.transport()->scheduleVoiceRestart();
}

// ---- Volume panel

double Editors::masterVolume() const {
    return home_.settings().masterVolume;
}
double Editors::volAccent() const {
    return home_.settings().volAccent;
}
double Editors::volNormal() const {
    return home_.settings().volNormal;
}
double Editors::volSub() const {
    return home_.settings().volSub;
}

void Editors::setMasterVolume(double value) {
    const auto volume = unit(value);
    if (!volume)
        return;
    // The engine's global volume: heard at once, nothing re-rendered.
    home_.updateSetting([&](HomeSettings& s) { s.masterVolume = *volume; });
    home_.engine().setMasterVolume(*volume);
}

void Editors::setVoiceVolume(int voice, double value) {
    const auto volume = unit(value);
    if (!volume)
        return;
    home_.updateSetting([&](HomeSettings& s) {
        // A voice number outside the enum leaves every volume field as it was.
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
    // Unlike the master volume, a voice volume reaches the click only through the scheduled voice
    // restart.
    home_.transport()->scheduleVoiceRestart();
}

void Editors::volumeReleased() {
    home_.flushSave();
}

QString Editors::volumeReadout(double value) {
    // The negated form makes NaN read as muted too. For example, 0.001 gives the muted label,
    // 0.704 gives 70%, and 1.3 is clamped to 100%.
    if (!(value > 0.001))
        return byId("mutedLabel");
    return QString::number(std::llround(std::clamp(value, 0.0, 1.0) * 100.0)) + QLatin1Char('%');
}

int Editors::soundAccent() const {
    return indexIn(allTimbres, home_.settings().soundAccent);
}
int Editors::soundNormal() const {
    return indexIn(allTimbres, home_.settings().soundNormal);
}
int Editors::soundSub() const {
    return indexIn(allTimbres, home_.settings().soundSub);
}

QStringList Editors::timbreKeys() const {
    QStringList keys;
    // Listed in allTimbres order, so a view's index into this list is the same index setTimbre and
    // soundAccent use.
    for (ClickTimbre timbre : allTimbres)
        keys << labelKey(timbre);
    return keys;
}

void Editors::setTimbre(int voice, int timbreIndex) {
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
    home_.transport()->scheduleVoiceRestart();
    // The preview plays the chosen timbre on its own, whichever voice it was assigned to.
    home_.engine().playEffect(ClickSynth::buildPreviewWav(timbre));
}

// ---- Meter picker

bool Editors::swingEnabled() const {
    return home_.settings().swingEnabled;
}
double Editors::swing() const {
    return home_.settings().swing;
}

int Editors::detentOf(double swing) {
    int best = 0;
    for (int i = 0; i < int(detents.size()); ++i)
        if (std::fabs(swing - detents[size_t(i)]) < std::fabs(swing - detents[size_t(best)]))
            best = i;
    return std::fabs(swing - detents[size_t(best)]) <= 0.005 ? best : -1;
}

QString Editors::swingReadout(bool enabled, double swing) {
    if (!enabled)
        return QString();
    const double percent = 100.0 * swing;
    // Exact equality is reliable because snappedSwing returns this same constant. The shuffle
    // shows one decimal (66.7%), while every other value is rounded to a whole percent, e.g. 0.58
    // gives 58%.
    QString text = swing == shuffle ? QString::number(percent, 'f', 1)
                                    : QString::number(std::llround(percent));
    text += QStringLiteral("%  ");
    if (const int detent = detentOf(swing); detent >= 0)
        text += byId(detentKeys[size_t(detent)]);
    return text;
}

QList<double> Editors::swingDetents() const {
    return QList<double>(detents.begin(), detents.end());
}

QStringList Editors::swingDetentKeys() const {
    QStringList keys;
    for (const char* key : detentKeys)
        keys << QString::fromLatin1(key);
    return keys;
}

QString Editors::swingHint() const {
    // When swing is on, the lock hint takes precedence over the eighth-note hint.
    if (swingEnabled())
        return byId("swingLockHint");
    if (!swingApplies(home_.subdivision()))
        return byId("swingAutoEighthHint");
    return QString();
}

int Editors::timeSignatureIndex() const {
    return indexIn(allTimeSignatures, home_.timeSignature());
}
int Editors::subdivisionIndex() const {
    return indexIn(allSubdivisions, home_.subdivision());
}
QList<int> Editors::beatLevels() const {
    return home_.beatLevels();
}

QStringList Editors::timeSignatureLabels() const {
    QStringList labels;
    for (TimeSignature ts : allTimeSignatures)
        labels << label(ts);
    return labels;
}

QVariantList Editors::subdivisionEntries() const {
    QVariantList entries;
    for (Subdivision sub : allSubdivisions)
        entries << QVariantMap{
            {QStringLiteral("glyph"), glyph(sub)},
            {QStringLiteral("nameKey"), nameKey(sub)},
            {QStringLiteral("selectable"), !swingEnabled() || swingApplies(sub)}};
    return entries;
}

double Editors::snappedSwing(double value) {
    // Shuffle is checked first, with the wider window. For example, 0.66 becomes the shuffle,
    // 0.505 becomes 0.5, and 0.51 stays as it is.
    if (std::fabs(value - shuffle) < 0.012)
        return shuffle;
    if (std::fabs(value - 0.5) < 0.008)
        return 0.5;
    return value;
}

void Editors::setSwing(double value) {
    if (!std::isfinite(value))
        return;
    // Snapping happens before clamping, so the result always lies within
    // limits::minSwing..maxSwing.
    const double swing = std::clamp(snappedSwing(value), limits::minSwing, limits::maxSwing);
    home_.applySettings([&](HomeSettings& s) { s.swing = swing; });
}

void Editors::setSubdivisionAndSwing(Subdivision sub, bool swingOn) {
    home_.applySettings([&](HomeSettings& s) {
        s.subdivision = sub;
        s.swingEnabled = swingOn;
    });
}

void Editors::toggleSwing(bool on) {
    // A request for the state swing already has, or any change while a plan runs, is ignored.
    if (on == swingEnabled() || home_.trainer()->planActive())
        return;
    const Subdivision current = home_.subdivision();
    if (on) {
        // A subdivision swing applies to is kept, and nothing is remembered. Any other subdivision
        // is stored in swingRestore_ and replaced by eighths, and the wheels are told to jump
        // because they did not move themselves.
        if (swingApplies(current)) {
            swingRestore_.reset();
            setSubdivisionAndSwing(current, true);
        } else {
            swingRestore_ = current;
            setSubdivisionAndSwing(Subdivision::eighth, true);
            emit wheelsReset();
        }
        return;
    }
    // Swing is off before the wheel moves, so the jump is never taken for a refused entry.
    const auto restore = std::exchange(swingRestore_, std::nullopt);
    // Turning swing on from a subdivision swing does not apply to, then off again, returns to that
    // subdivision and resets the wheels. With nothing remembered, the subdivision stays where it
    // is.
    setSubdivisionAndSwing(restore.value_or(current), false);
    if (restore && *restore != current)
        emit wheelsReset();
}

void Editors::chooseTimeSignature(int index) {
    if (index < 0 || index >= int(allTimeSignatures.size()) || home_.trainer()->planActive())
        return;
    const TimeSignature ts = allTimeSignatures[size_t(index)];
    if (ts == home_.timeSignature())
        return;
    home_.applySettings([&](HomeSettings& s) {
        s.timeSignature = ts;
        // The accents are replaced with the new signature's defaults, since the old list need not
        // fit its beats.
        s.beatLevels = defaultLevels(ts);
    });
}

bool Editors::chooseSubdivision(int index) {
    // Refused while a glide is running, so wheel input during the snap-back changes nothing.
    if (snapBackActive() || index < 0 || index >= int(allSubdivisions.size()) ||
        home_.trainer()->planActive())
        return false;
    const Subdivision sub = allSubdivisions[size_t(index)];
    // Choosing the current entry counts as taken, without any write.
    if (sub == home_.subdivision())
        return true;
    if (swingEnabled() && !swingApplies(sub)) {
        // Holding the handle makes snapBackActive true until the single shot fires and clears it.
        // The wheel is sent back to the unchanged current index.
        snapBack_ = home_.services().scheduler.singleShot(snapBackDuration, [this] {
            snapBack_.reset();
            emit snapBackActiveChanged();
        });
        emit snapBackActiveChanged();
        emit subdivisionSnapBack(subdivisionIndex());
        return false;
    }
    home_.applySettings([&](HomeSettings& s) { s.subdivision = sub; });
    return true;
}

void Editors::cycleAccent(int beat) {
    // The beat is checked against the current accent list, because the lambda indexes it directly.
    if (beat < 0 || beat >= home_.beatLevels().size())
        return;
    home_.applySettings(
        [&](HomeSettings& s) { s.beatLevels[beat] = cycleLevel(s.beatLevels[beat]); });
}

void Editors::resetAccents() {
    home_.applySettings([](HomeSettings& s) { s.beatLevels = defaultLevels(s.timeSignature); });
}

void Editors::resetMeter() {
    if (home_.trainer()->planActive())
        return;
    // Forgetting the remembered subdivision keeps an earlier swing change from pulling the wheel
    // away from the quarters this reset sets.
    if (swingEnabled())
        swingRestore_.reset();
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

// ---- Presets

namespace {

// Builds one row per slot, in slot order. Trainer rows append the formatted minutes to their
// label.
QVariantList slotRows(const PresetSlots& all, bool trainer) {
    QVariantList rows;
    for (const PresetSlot& slot : all) {
        QString text;
        if (!slot)
            text = qtTrId("presetEmpty");
        else if (trainer)
            text = trainerPresetLabel(*slot) + qtTrId("minutesValue").arg(presetMinutes(*slot));
        else
            text = metroPresetLabel(*slot);
        rows << QVariantMap{{QStringLiteral("filled"), slot.has_value()},
                            {QStringLiteral("label"), text}};
    }
    return rows;
}

} // namespace

QVariantList Editors::metroPresets() const {
    return slotRows(home_.settings().metroPresets, false);
}
QVariantList Editors::trainerPresets() const {
    return slotRows(home_.settings().trainerPresets, true);
}
bool Editors::presetsLocked() const {
    return home_.trainer()->planActive();
}

void Editors::savePreset(bool trainer, int slot) {
    // Locked while a plan runs, and out-of-range slots are ignored.
    if (presetsLocked() || slot < 0 || slot >= presetSlotCount)
        return;
    home_.updateSetting([&](HomeSettings& s) {
        if (trainer)
            s.trainerPresets[size_t(slot)] = trainerPresetFrom(s);
        else
            s.metroPresets[size_t(slot)] = metroPresetFrom(s);
    });
    // The returned completion is dropped, so a failed preset write is not reported to the caller.
    persistPresets();
}

void Editors::loadPreset(bool trainer, int slot) {
    if (presetsLocked() || slot < 0 || slot >= presetSlotCount)
        return;
    const HomeSettings& now = home_.settings();
    const PresetSlot& held = (trainer ? now.trainerPresets : now.metroPresets)[size_t(slot)];
    if (!held)
        return;
    // A copy of the preset's values, independent of held while the settings are being replaced.
    const QJsonObject values = *held;
    // A trainer preset writes through updateSetting and resets no wheels. A metro preset goes
    // through applySettings and makes the wheels jump to the loaded meter.
    if (trainer) {
        home_.updateSetting([&](HomeSettings& s) { s = withTrainerPreset(s, values); });
        return;
    }
    home_.applySettings([&](HomeSettings& s) { s = withMetroPreset(s, values); });
    emit wheelsReset();
}

void Editors::deletePreset(bool trainer, int slot) {
    if (presetsLocked() || slot < 0 || slot >= presetSlotCount)
        return;
    home_.updateSetting([&](HomeSettings& s) {
        (trainer ? s.trainerPresets : s.metroPresets)[size_t(slot)].reset();
    });
    persistPresets();
}

Completion Editors::persistPresets() {
    const HomeSettings& s = home_.settings();
    // Writes both slot lists together to the services' store.
    return savePresets(s.metroPresets, s.trainerPresets, home_.services().store);
}

// Re-announces the groups whose texts are built in this file, so bound labels re-read them in the
// new language.
void Editors::retranslate() {
    emit meterChanged();
    emit presetsChanged();
    emit volumesChanged();
}

} // namespace pv
