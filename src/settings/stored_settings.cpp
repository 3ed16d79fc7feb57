#include "settings/stored_settings.h"

#include "settings/key_value_store.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <cmath>

namespace pv {

namespace {

// Non-finite numbers can only come from a damaged or hand-edited file; they count as
// absent so the default applies instead of a limit.
double finiteOr(std::optional<double> stored, double fallback) {
    return stored && std::isfinite(*stored) ? *stored : fallback;
}

double unitValue(const KeyValueStore& store, const QString& key, double fallback) {
    return std::clamp(finiteOr(store.getDouble(key), fallback), 0.0, 1.0);
}

int limitedInt(const KeyValueStore& store, const QString& key, int fallback, int low, int high) {
    const qint64 value = store.getInt(key).value_or(fallback);
    return int(std::clamp<qint64>(value, low, high));
}

bool flag(const KeyValueStore& store, const QString& key, bool fallback) {
    return store.getBool(key).value_or(fallback);
}

QString text(const KeyValueStore& store, const QString& key) {
    return store.getString(key).value_or(QString());
}

QString compactJson(const QJsonValue& value) {
    // QJsonDocument only writes arrays and objects; wrap the value and drop the brackets.
    const QByteArray json = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

// The keys of both preset kinds in the order they are built; others follow alphabetically.
const QStringList presetKeyOrder = {
    QStringLiteral("bpm"),     QStringLiteral("ts"),    QStringLiteral("sub"),
    QStringLiteral("swingOn"), QStringLiteral("swing"), QStringLiteral("levels"),
    QStringLiteral("min"),     QStringLiteral("start"), QStringLiteral("end"),
    QStringLiteral("smooth"),
};

// Awaits one write; a failure ends the coroutine and fails its completion.
struct Written {
    Completion completion;
    bool await_ready() const noexcept { return completion.await_ready(); }
    void await_suspend(std::coroutine_handle<> h) const { completion.await_suspend(h); }
    void await_resume() const {
        if (completion.failed())
            throw Error(completion.error());
    }
};

Async saveHomeSettingsAsync(HomeSettings s, KeyValueStore& store) {
    co_await Written{store.setInt(QStringLiteral("bpm"), s.bpm)};
    co_await Written{store.setString(QStringLiteral("timeSignature"), memberName(s.timeSignature))};
    co_await Written{store.setString(QStringLiteral("subdivision"), memberName(s.subdivision))};
    co_await Written{store.setBool(QStringLiteral("swingEnabled"), s.swingEnabled)};
    co_await Written{store.setDouble(QStringLiteral("swing"), s.swing)};
    co_await Written{
        store.setString(QStringLiteral("beatLevels"), compactJson(encodeLevels(s.beatLevels)))};
    co_await Written{store.setBool(QStringLiteral("flashEnabled"), s.flashEnabled)};
    co_await Written{store.setBool(QStringLiteral("countInEnabled"), s.countInEnabled)};
    co_await Written{store.setBool(QStringLiteral("practiceEndSustain"), s.practiceEndSustain)};
    co_await Written{store.setInt(QStringLiteral("practiceMinutes"), s.practiceMinutes)};
    co_await Written{store.setInt(QStringLiteral("practiceStartBpm"),
                                  roundHalfAwayFromZero(s.practiceRange.start))};
    co_await Written{
        store.setInt(QStringLiteral("practiceEndBpm"), roundHalfAwayFromZero(s.practiceRange.end))};
    co_await Written{store.setDouble(QStringLiteral("smoothness"), s.smoothness)};
    co_await Written{store.setDouble(QStringLiteral("masterVolume"), s.masterVolume)};
    co_await Written{store.setDouble(QStringLiteral("volAccent"), s.volAccent)};
    co_await Written{store.setDouble(QStringLiteral("volSub"), s.volSub)};
    co_await Written{store.setString(QStringLiteral("soundAccent"), memberName(s.soundAccent))};
    co_await Written{store.setString(QStringLiteral("soundNormal"), memberName(s.soundNormal))};
    co_await Written{store.setString(QStringLiteral("soundSub"), memberName(s.soundSub))};
    co_await Written{store.setBool(QStringLiteral("flashAccentOnly"), s.flashAccentOnly)};
    co_await Written{store.setDouble(QStringLiteral("volNormal"), s.volNormal)};
    co_await Written{store.setBool(QStringLiteral("alwaysOnTop"), s.alwaysOnTop)};
}

Async savePresetsAsync(PresetSlots metro, PresetSlots trainer, KeyValueStore& store) {
    co_await Written{store.setStringList(QStringLiteral("metroPresets"), encodePresets(metro))};
    co_await Written{store.setStringList(QStringLiteral("trainerPresets"), encodePresets(trainer))};
}

} // namespace

qint64 roundHalfAwayFromZero(double value) {
    return std::llround(value);
}

HomeSettings defaultHomeSettings() {
    return HomeSettings{};
}

HomeSettings loadHomeSettings(const KeyValueStore& store) {
    HomeSettings s;
    s.bpm = limitedInt(store, QStringLiteral("bpm"), s.bpm, limits::minBpm, limits::maxBpm);
    s.timeSignature =
        timeSignatureByName(text(store, QStringLiteral("timeSignature")), TimeSignature::fourFour);
    s.subdivision =
        subdivisionByName(text(store, QStringLiteral("subdivision")), Subdivision::quarter);
    s.swingEnabled =
        flag(store, QStringLiteral("swingEnabled"), false) && swingApplies(s.subdivision);
    s.swing = std::clamp(finiteOr(store.getDouble(QStringLiteral("swing")), defaultSwing),
                         limits::minSwing, limits::maxSwing);
    const std::optional<QString> levels = store.getString(QStringLiteral("beatLevels"));
    const QJsonDocument levelsJson = QJsonDocument::fromJson(levels.value_or(QString()).toUtf8());
    s.beatLevels = decodeLevels(
        levelsJson.isArray() ? QJsonValue(levelsJson.array()) : QJsonValue(), s.timeSignature);
    s.flashEnabled = flag(store, QStringLiteral("flashEnabled"), false);
    s.flashAccentOnly = flag(store, QStringLiteral("flashAccentOnly"), false);
    s.countInEnabled = flag(store, QStringLiteral("countInEnabled"), true);
    s.practiceEndSustain = flag(store, QStringLiteral("practiceEndSustain"), true);
    s.practiceMinutes = limitedInt(store, QStringLiteral("practiceMinutes"), 5,
                                   limits::minPracticeMinutes, limits::maxPracticeMinutes);
    // Each end is limited on its own; a reversed range is kept as the user left it.
    s.practiceRange.start =
        limitedInt(store, QStringLiteral("practiceStartBpm"), 60, limits::minBpm, limits::maxBpm);
    s.practiceRange.end =
        limitedInt(store, QStringLiteral("practiceEndBpm"), 120, limits::minBpm, limits::maxBpm);
    s.smoothness = unitValue(store, QStringLiteral("smoothness"), 0.5);
    s.masterVolume = unitValue(store, QStringLiteral("masterVolume"), 1.0);
    s.volAccent = unitValue(store, QStringLiteral("volAccent"), 1.0);
    s.volSub = unitValue(store, QStringLiteral("volSub"), 1.0);
    s.soundAccent = timbreByName(text(store, QStringLiteral("soundAccent")), ClickTimbre::beepHigh);
    s.soundNormal = timbreByName(text(store, QStringLiteral("soundNormal")), ClickTimbre::beepMid);
    s.soundSub = timbreByName(text(store, QStringLiteral("soundSub")), ClickTimbre::beepLow);
    s.volNormal = unitValue(store, QStringLiteral("volNormal"), 1.0);
    s.alwaysOnTop = flag(store, QStringLiteral("alwaysOnTop"), false);
    s.metroPresets = decodePresets(store.getStringList(QStringLiteral("metroPresets")));
    s.trainerPresets = decodePresets(store.getStringList(QStringLiteral("trainerPresets")));
    return s;
}

Completion saveHomeSettings(const HomeSettings& settings, KeyValueStore& store) {
    return store.writeBatch([&] { return saveHomeSettingsAsync(settings, store).completion(); });
}

PresetSlots decodePresets(const std::optional<QStringList>& stored) {
    PresetSlots presets;
    if (!stored)
        return presets;
    const int count = std::min<int>(presetSlotCount, int(stored->size()));
    for (int i = 0; i < count; ++i) {
        const QString& slotText = stored->at(i);
        if (slotText.isEmpty())
            continue;
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(slotText.toUtf8(), &error);
        if (error.error == QJsonParseError::NoError && document.isObject())
            presets[i] = document.object();
    }
    return presets;
}

QString encodePresetSlot(const PresetSlot& slot) {
    if (!slot)
        return QString();
    QStringList members;
    auto add = [&](const QString& key) {
        members.append(compactJson(key) + QLatin1Char(':') + compactJson(slot->value(key)));
    };
    for (const QString& key : presetKeyOrder)
        if (slot->contains(key))
            add(key);
    for (const QString& key : slot->keys()) // sorted by QJsonObject
        if (!presetKeyOrder.contains(key))
            add(key);
    return QLatin1Char('{') + members.join(QLatin1Char(',')) + QLatin1Char('}');
}

QStringList encodePresets(const PresetSlots& presets) {
    QStringList texts;
    for (const PresetSlot& slot : presets)
        texts.append(encodePresetSlot(slot));
    return texts;
}

QJsonObject metroPresetFrom(const HomeSettings& s) {
    return QJsonObject{
        {QStringLiteral("bpm"), s.bpm},
        {QStringLiteral("ts"), memberName(s.timeSignature)},
        {QStringLiteral("sub"), memberName(s.subdivision)},
        {QStringLiteral("swingOn"), s.swingEnabled},
        {QStringLiteral("swing"), s.swing},
        {QStringLiteral("levels"), encodeLevels(s.beatLevels)},
    };
}

QJsonObject trainerPresetFrom(const HomeSettings& s) {
    return QJsonObject{
        {QStringLiteral("min"), s.practiceMinutes},
        {QStringLiteral("start"), roundHalfAwayFromZero(s.practiceRange.start)},
        {QStringLiteral("end"), roundHalfAwayFromZero(s.practiceRange.end)},
        {QStringLiteral("smooth"), s.smoothness},
    };
}

Completion savePresets(const PresetSlots& metroPresets, const PresetSlots& trainerPresets,
                       KeyValueStore& store) {
    return store.writeBatch(
        [&] { return savePresetsAsync(metroPresets, trainerPresets, store).completion(); });
}

} // namespace pv
