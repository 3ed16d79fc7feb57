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

// Issues the writes one after the other, each awaited before the next; the first failure
// ends the sequence and fails its completion. The writes are named locals on purpose: g++ 12
// destroys a temporary awaited in a co_await expression twice.
Async writeInOrder(std::vector<std::function<Completion()>> writes) {
    for (const auto& write : writes) {
        const Completion written = write();
        co_await written;
        if (written.failed())
            throw Error(written.error());
    }
}

Completion saveHomeSettingsInOrder(const HomeSettings& s, KeyValueStore& store) {
    // Each write is issued only when the previous one has finished, so the thunks hold
    // their own copy of the settings; the store must outlive the sequence.
    const auto v = std::make_shared<const HomeSettings>(s);
    return writeInOrder({
        [v, &store] { return store.setInt(QStringLiteral("bpm"), v->bpm); },
        [v, &store] {
            return store.setString(QStringLiteral("timeSignature"), memberName(v->timeSignature));
        },
        [v, &store] {
            return store.setString(QStringLiteral("subdivision"), memberName(v->subdivision));
        },
        [v, &store] { return store.setBool(QStringLiteral("swingEnabled"), v->swingEnabled); },
        [v, &store] { return store.setDouble(QStringLiteral("swing"), v->swing); },
        [v, &store] {
            return store.setString(QStringLiteral("beatLevels"),
                                   compactJson(encodeLevels(v->beatLevels)));
        },
        [v, &store] { return store.setBool(QStringLiteral("flashEnabled"), v->flashEnabled); },
        [v, &store] { return store.setBool(QStringLiteral("countInEnabled"), v->countInEnabled); },
        [v, &store] {
            return store.setBool(QStringLiteral("practiceEndSustain"), v->practiceEndSustain);
        },
        [v, &store] { return store.setInt(QStringLiteral("practiceMinutes"), v->practiceMinutes); },
        [v, &store] {
            return store.setInt(QStringLiteral("practiceStartBpm"),
                                roundHalfAwayFromZero(v->practiceRange.start));
        },
        [v, &store] {
            return store.setInt(QStringLiteral("practiceEndBpm"),
                                roundHalfAwayFromZero(v->practiceRange.end));
        },
        [v, &store] { return store.setDouble(QStringLiteral("smoothness"), v->smoothness); },
        [v, &store] { return store.setDouble(QStringLiteral("masterVolume"), v->masterVolume); },
        [v, &store] { return store.setDouble(QStringLiteral("volAccent"), v->volAccent); },
        [v, &store] { return store.setDouble(QStringLiteral("volSub"), v->volSub); },
        [v, &store] {
            return store.setString(QStringLiteral("soundAccent"), memberName(v->soundAccent));
        },
        [v, &store] {
            return store.setString(QStringLiteral("soundNormal"), memberName(v->soundNormal));
        },
        [v, &store] {
            return store.setString(QStringLiteral("soundSub"), memberName(v->soundSub));
        },
        [v, &store] {
            return store.setBool(QStringLiteral("flashAccentOnly"), v->flashAccentOnly);
        },
        [v, &store] { return store.setDouble(QStringLiteral("volNormal"), v->volNormal); },
        [v, &store] { return store.setBool(QStringLiteral("alwaysOnTop"), v->alwaysOnTop); },
    });
}

Completion savePresetsInOrder(const PresetSlots& metro, const PresetSlots& trainer,
                              KeyValueStore& store) {
    const QStringList metroTexts = encodePresets(metro);
    const QStringList trainerTexts = encodePresets(trainer);
    return writeInOrder({
        [metroTexts, &store] {
            return store.setStringList(QStringLiteral("metroPresets"), metroTexts);
        },
        [trainerTexts, &store] {
            return store.setStringList(QStringLiteral("trainerPresets"), trainerTexts);
        },
    });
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
    return store.writeBatch([&] { return saveHomeSettingsInOrder(settings, store); });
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
        [&] { return savePresetsInOrder(metroPresets, trainerPresets, store); });
}

} // namespace pv
