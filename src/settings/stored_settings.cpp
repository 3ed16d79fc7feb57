#include "settings/stored_settings.h"

#include "music/tempo.h"
#include "settings/key_value_store.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <cmath>

namespace pv {

namespace {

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

// A stored value of the wanted type; anything else counts as absent.
template <typename T> std::optional<T> storedAs(const QVariant& stored) {
    if (stored.metaType() != QMetaType::fromType<T>())
        return std::nullopt;
    return stored.value<T>();
}

QVariant readStored(const KeyValueStore& store, const StoredField& field) {
    auto wrap = [](const auto& value) { return value ? QVariant::fromValue(*value) : QVariant(); };
    switch (field.kind) {
    case StoredKind::integer:
        return wrap(store.getInt(field.key));
    case StoredKind::real:
        return wrap(store.getDouble(field.key));
    case StoredKind::boolean:
        return wrap(store.getBool(field.key));
    case StoredKind::text:
        return wrap(store.getString(field.key));
    case StoredKind::texts:
        return wrap(store.getStringList(field.key));
    }
    return {};
}

Completion writeStored(KeyValueStore& store, const StoredField& field, const QVariant& value) {
    switch (field.kind) {
    case StoredKind::integer:
        return store.setInt(field.key, value.toLongLong());
    case StoredKind::real:
        return store.setDouble(field.key, value.toDouble());
    case StoredKind::boolean:
        return store.setBool(field.key, value.toBool());
    case StoredKind::text:
        return store.setString(field.key, value.toString());
    case StoredKind::texts:
        return store.setStringList(field.key, value.toStringList());
    }
    return Completion::failure(QStringLiteral("unknown kind of %1").arg(field.key));
}

// What every field of one member shares: the member copied and compared as held in memory.
// The builders below take each default from HomeSettings{}, the values of a fresh installation.
template <typename T>
StoredField memberField(const QString& key, StoredKind kind, T HomeSettings::*member) {
    StoredField field{key, kind, std::nullopt, {}, {}, {}, {}};
    field.copy = [member](HomeSettings& to, const HomeSettings& from) {
        to.*member = from.*member;
    };
    field.same = [member](const HomeSettings& a, const HomeSettings& b) {
        return a.*member == b.*member;
    };
    return field;
}

StoredField wholeNumber(const QString& key, int HomeSettings::*member, int low, int high) {
    StoredField field = memberField(key, StoredKind::integer, member);
    field.limits = {low, high};
    field.read = [member](const HomeSettings& s) { return QVariant::fromValue(qint64(s.*member)); };
    field.write = [member, low, high, fallback = qint64(HomeSettings{}.*member)](
                      HomeSettings& s, const QVariant& stored) {
        s.*member = int(std::clamp<qint64>(storedAs<qint64>(stored).value_or(fallback), low, high));
    };
    return field;
}

StoredField limitedReal(const QString& key, double HomeSettings::*member, double low, double high) {
    StoredField field = memberField(key, StoredKind::real, member);
    field.limits = {low, high};
    field.read = [member](const HomeSettings& s) { return QVariant(s.*member); };
    field.write = [member, low, high, fallback = HomeSettings{}.*member](HomeSettings& s,
                                                                         const QVariant& stored) {
        // Non-finite numbers can only come from a damaged or hand-edited file; they count as
        // absent so the default applies instead of a limit (-inf would give silence).
        const std::optional<double> value = storedAs<double>(stored);
        s.*member = std::clamp(value && std::isfinite(*value) ? *value : fallback, low, high);
    };
    return field;
}

StoredField unitReal(const QString& key, double HomeSettings::*member) {
    return limitedReal(key, member, 0.0, 1.0);
}

// `allowed`, when given, tells whether the flag may be on with the settings loaded before it.
StoredField flag(const QString& key, bool HomeSettings::*member,
                 bool (*allowed)(const HomeSettings&) = nullptr) {
    StoredField field = memberField(key, StoredKind::boolean, member);
    field.read = [member](const HomeSettings& s) { return QVariant(s.*member); };
    field.write = [member, allowed, fallback = HomeSettings{}.*member](HomeSettings& s,
                                                                       const QVariant& stored) {
        s.*member = storedAs<bool>(stored).value_or(fallback) && (!allowed || allowed(s));
    };
    return field;
}

TimeSignature byName(const QString& name, TimeSignature fallback) {
    return timeSignatureByName(name, fallback);
}
Subdivision byName(const QString& name, Subdivision fallback) {
    return subdivisionByName(name, fallback);
}
ClickTimbre byName(const QString& name, ClickTimbre fallback) {
    return timbreByName(name, fallback);
}

template <typename Enum> StoredField memberNamed(const QString& key, Enum HomeSettings::*member) {
    StoredField field = memberField(key, StoredKind::text, member);
    field.read = [member](const HomeSettings& s) { return QVariant(memberName(s.*member)); };
    field.write = [member, fallback = HomeSettings{}.*member](HomeSettings& s,
                                                              const QVariant& stored) {
        s.*member = byName(storedAs<QString>(stored).value_or(QString()), fallback);
    };
    return field;
}

// Accent levels, checked against the time signature loaded before them; without a usable
// list they are that meter's defaults, not those of HomeSettings{}.
StoredField levelList(const QString& key, Levels HomeSettings::*member) {
    StoredField field = memberField(key, StoredKind::text, member);
    field.read = [member](const HomeSettings& s) {
        return QVariant(compactJson(encodeLevels(s.*member)));
    };
    field.write = [member](HomeSettings& s, const QVariant& stored) {
        const QJsonDocument json =
            QJsonDocument::fromJson(storedAs<QString>(stored).value_or(QString()).toUtf8());
        s.*member =
            decodeLevels(json.isArray() ? QJsonValue(json.array()) : QJsonValue(), s.timeSignature);
    };
    return field;
}

// One end of the trainer range: held as a double, stored as whole BPM. Each end is limited
// on its own; a reversed range is kept as the user left it.
StoredField rangeEnd(const QString& key, double PracticeRange::*end, int low, int high) {
    StoredField field{key, StoredKind::integer, std::pair<double, double>(low, high), {}, {}, {},
                      {}};
    field.read = [end](const HomeSettings& s) {
        return QVariant::fromValue(tempo::nearest(s.practiceRange.*end));
    };
    field.write = [end, low, high,
                   fallback = tempo::nearest(HomeSettings{}.practiceRange.*end)](
                      HomeSettings& s, const QVariant& stored) {
        s.practiceRange.*end =
            double(std::clamp<qint64>(storedAs<qint64>(stored).value_or(fallback), low, high));
    };
    field.copy = [end](HomeSettings& to, const HomeSettings& from) {
        to.practiceRange.*end = from.practiceRange.*end;
    };
    field.same = [end](const HomeSettings& a, const HomeSettings& b) {
        return a.practiceRange.*end == b.practiceRange.*end;
    };
    return field;
}

StoredField presetList(const QString& key, PresetSlots HomeSettings::*member) {
    StoredField field = memberField(key, StoredKind::texts, member);
    field.read = [member](const HomeSettings& s) { return QVariant(encodePresets(s.*member)); };
    field.write = [member](HomeSettings& s, const QVariant& stored) {
        s.*member = decodePresets(storedAs<QStringList>(stored));
    };
    return field;
}

struct FieldTable {
    std::vector<StoredField> fields; // in load order
    std::vector<const StoredField*> settingsSave;
    std::vector<const StoredField*> presetSave;
};

FieldTable buildFieldTable() {
    using HS = HomeSettings;
    FieldTable table;
    auto add = [&](StoredField field) {
        table.fields.push_back(std::move(field));
        return table.fields.size() - 1;
    };
    // Load order: each check comes after the values it depends on.
    const auto bpm = add(wholeNumber("bpm", &HS::bpm, limits::minBpm, limits::maxBpm));
    const auto timeSignature = add(memberNamed("timeSignature", &HS::timeSignature));
    const auto subdivision = add(memberNamed("subdivision", &HS::subdivision));
    const auto swingEnabled = add(flag("swingEnabled", &HS::swingEnabled,
                                       [](const HS& s) { return swingApplies(s.subdivision); }));
    const auto swing = add(limitedReal("swing", &HS::swing, limits::minSwing, limits::maxSwing));
    const auto beatLevels = add(levelList("beatLevels", &HS::beatLevels));
    const auto flashEnabled = add(flag("flashEnabled", &HS::flashEnabled));
    const auto flashAccentOnly = add(flag("flashAccentOnly", &HS::flashAccentOnly));
    const auto countInEnabled = add(flag("countInEnabled", &HS::countInEnabled));
    const auto practiceEndSustain = add(flag("practiceEndSustain", &HS::practiceEndSustain));
    const auto practiceMinutes =
        add(wholeNumber("practiceMinutes", &HS::practiceMinutes, limits::minPracticeMinutes,
                        limits::maxPracticeMinutes));
    const auto practiceStartBpm =
        add(rangeEnd("practiceStartBpm", &PracticeRange::start, limits::minBpm, limits::maxBpm));
    const auto practiceEndBpm =
        add(rangeEnd("practiceEndBpm", &PracticeRange::end, limits::minBpm, limits::maxBpm));
    const auto smoothness = add(unitReal("smoothness", &HS::smoothness));
    const auto masterVolume = add(unitReal("masterVolume", &HS::masterVolume));
    const auto volAccent = add(unitReal("volAccent", &HS::volAccent));
    const auto volSub = add(unitReal("volSub", &HS::volSub));
    const auto soundAccent = add(memberNamed("soundAccent", &HS::soundAccent));
    const auto soundNormal = add(memberNamed("soundNormal", &HS::soundNormal));
    const auto soundSub = add(memberNamed("soundSub", &HS::soundSub));
    const auto volNormal = add(unitReal("volNormal", &HS::volNormal));
    const auto alwaysOnTop = add(flag("alwaysOnTop", &HS::alwaysOnTop));
    const auto metroPresets = add(presetList("metroPresets", &HS::metroPresets));
    const auto trainerPresets = add(presetList("trainerPresets", &HS::trainerPresets));

    // Save order. It is not the load order (flashAccentOnly comes late) and stays as it is:
    // a store that watches the writes sees them in the order of every earlier version.
    for (const auto index : {bpm,
                             timeSignature,
                             subdivision,
                             swingEnabled,
                             swing,
                             beatLevels,
                             flashEnabled,
                             countInEnabled,
                             practiceEndSustain,
                             practiceMinutes,
                             practiceStartBpm,
                             practiceEndBpm,
                             smoothness,
                             masterVolume,
                             volAccent,
                             volSub,
                             soundAccent,
                             soundNormal,
                             soundSub,
                             flashAccentOnly,
                             volNormal,
                             alwaysOnTop})
        table.settingsSave.push_back(&table.fields[index]);
    for (const auto index : {metroPresets, trainerPresets})
        table.presetSave.push_back(&table.fields[index]);
    return table;
}

const FieldTable& fieldTable() {
    // The pointers into `fields` are taken once it is complete; moving the table moves the
    // vector's storage with it, so they stay valid.
    static const FieldTable table = buildFieldTable();
    return table;
}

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

Completion writeFields(const std::vector<const StoredField*>& fields, const HomeSettings& settings,
                       KeyValueStore& store) {
    // Each write is issued only when the previous one has finished, so the thunks hold the
    // values as they were at the call; the store must outlive the sequence.
    std::vector<std::function<Completion()>> writes;
    writes.reserve(fields.size());
    for (const StoredField* field : fields)
        writes.push_back([field, value = field->read(settings), &store] {
            return writeStored(store, *field, value);
        });
    return writeInOrder(std::move(writes));
}

} // namespace

HomeSettings defaultHomeSettings() {
    return HomeSettings{};
}

const std::vector<StoredField>& storedSettingFields() {
    return fieldTable().fields;
}

const std::vector<const StoredField*>& settingsSaveFields() {
    return fieldTable().settingsSave;
}

const std::vector<const StoredField*>& presetSaveFields() {
    return fieldTable().presetSave;
}

HomeSettings loadHomeSettings(const KeyValueStore& store) {
    HomeSettings settings;
    for (const StoredField& field : storedSettingFields())
        field.write(settings, readStored(store, field));
    return settings;
}

Completion saveHomeSettings(const HomeSettings& settings, KeyValueStore& store) {
    return store.writeBatch([&] { return writeFields(settingsSaveFields(), settings, store); });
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
        {QStringLiteral("start"), tempo::nearest(s.practiceRange.start)},
        {QStringLiteral("end"), tempo::nearest(s.practiceRange.end)},
        {QStringLiteral("smooth"), s.smoothness},
    };
}

Completion savePresets(const PresetSlots& metroPresets, const PresetSlots& trainerPresets,
                       KeyValueStore& store) {
    HomeSettings presets;
    presets.metroPresets = metroPresets;
    presets.trainerPresets = trainerPresets;
    return store.writeBatch([&] { return writeFields(presetSaveFields(), presets, store); });
}

} // namespace pv
