/*
 * Tests how HomeSettings are read from and written to a key-value store. Loading judges each key
 * on its own: a value of the wrong kind, unknown or non-finite falls back to its default, and an
 * out-of-range number is limited. Saving writes the keys one at a time in a fixed order and stops
 * at the first failed write. The data-driven loadChecks pairs raw stored values, written by fill
 * into a MemoryStore, with expected records built by changed(). Other tests cover the stored-field
 * table, preset encoding and a round trip through a hand-edited JSON file on disk.
 */
#include "core/manual_time.h"
#include "recording_store.h"
#include "settings/json_file_store.h"
#include "settings/stored_settings.h"

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>
#include <limits>

using namespace pv;
using pv::test::RecordingStore;

namespace pv {
// Failure messages show the whole record.
char* toString(const HomeSettings& s) {
    QStringList levels;
    for (int l : s.beatLevels)
        levels.append(QString::number(l));
    // Twenty-four placeholders; each memberName pair fills two at once. swing is printed with 17
    // significant digits so that two doubles differing only in their last bits print differently.
    const QString text =
        QStringLiteral("bpm=%1 ts=%2 sub=%3 swingOn=%4 swing=%5 levels=[%6] flash=%7/%8 "
                       "countIn=%9 sustain=%10 min=%11 range=%12..%13 smooth=%14 "
                       "vol=%15/%16/%17/%18 sounds=%19/%20/%21 onTop=%22 metro=%23 trainer=%24")
            .arg(s.bpm)
            .arg(memberName(s.timeSignature), memberName(s.subdivision))
            .arg(s.swingEnabled)
            .arg(s.swing, 0, 'g', 17)
            .arg(levels.join(QLatin1Char(',')))
            .arg(s.flashEnabled)
            .arg(s.flashAccentOnly)
            .arg(s.countInEnabled)
            .arg(s.practiceEndSustain)
            .arg(s.practiceMinutes)
            .arg(s.practiceRange.start)
            .arg(s.practiceRange.end)
            .arg(s.smoothness)
            .arg(s.masterVolume)
            .arg(s.volAccent)
            .arg(s.volNormal)
            .arg(s.volSub)
            .arg(memberName(s.soundAccent), memberName(s.soundNormal), memberName(s.soundSub))
            .arg(s.alwaysOnTop)
            .arg(encodePresets(s.metroPresets).join(QLatin1Char('|')),
                 encodePresets(s.trainerPresets).join(QLatin1Char('|')));
    // QTest frees the returned text with delete[], which is why it is copied with qstrdup instead
    // of handing out the temporary's buffer.
    return qstrdup(qPrintable(text));
}
} // namespace pv

// Lets HomeSettings be a QTest data column and be read back with QFETCH in loadChecks.
Q_DECLARE_METATYPE(pv::HomeSettings)

namespace {

using Stored = QVariantMap; // key -> value of the kind to store

// Writes each value with the setter that matches its variant kind, so a row can store a value
// under the wrong kind on purpose (for example "bpm" as the text "300") and check that loading
// rejects it.
void fill(KeyValueStore& store, const Stored& stored) {
    for (auto it = stored.begin(); it != stored.end(); ++it) {
        switch (it->typeId()) {
        case QMetaType::Int:
        // Int and LongLong both go through setInt as 64-bit values, which keeps the qint64
        // extremes of the "extreme integers" row intact.
        case QMetaType::LongLong:
            store.setInt(it.key(), it->toLongLong());
            break;
        case QMetaType::Double:
            store.setDouble(it.key(), it->toDouble());
            break;
        case QMetaType::Bool:
            store.setBool(it.key(), it->toBool());
            break;
        case QMetaType::QString:
            store.setString(it.key(), it->toString());
            break;
        case QMetaType::QStringList:
            store.setStringList(it.key(), it->toStringList());
            break;
        // Any other kind, such as a QVariantList, has no setter here and fails the test.
        default:
            QFAIL("unsupported kind in test data");
        }
    }
}

// Starts from the defaults and applies one edit, so each expected record states only what should
// differ from them.
HomeSettings changed(const std::function<void(HomeSettings&)>& change) {
    HomeSettings s = defaultHomeSettings();
    change(s);
    return s;
}

// A record in which every field differs from its default.
HomeSettings everythingChanged() {
    // The practice range is also reversed (start 150 above end 90), which loading keeps as it is.
    // The preset lists stay empty; eachMemberBelongsToOneField fills them itself.
    return changed([](HomeSettings& s) {
        s.bpm = 97;
        s.timeSignature = TimeSignature::sixEight;
        s.subdivision = Subdivision::sixteenth;
        s.swingEnabled = true;
        s.swing = 0.7;
        s.beatLevels = {3, 0, 1, 2, 1, 0};
        s.flashEnabled = true;
        s.flashAccentOnly = true;
        s.countInEnabled = false;
        s.practiceEndSustain = false;
        s.practiceMinutes = 12;
        s.practiceRange = {150, 90};
        s.smoothness = 0.25;
        s.masterVolume = 0.8;
        s.volAccent = 0.7;
        s.volSub = 0.3;
        s.soundAccent = ClickTimbre::wood;
        s.soundNormal = ClickTimbre::tick;
        s.soundSub = ClickTimbre::beepHigh;
        s.volNormal = 0.6;
        s.alwaysOnTop = true;
    });
}

// The 22 keys saveHomeSettings writes, in the order it writes them; the preset lists are written
// only by savePresets.
const QStringList saveOrder = {
    "bpm",
    "timeSignature",
    "subdivision",
    "swingEnabled",
    "swing",
    "beatLevels",
    "flashEnabled",
    "countInEnabled",
    "practiceEndSustain",
    "practiceMinutes",
    "practiceStartBpm",
    "practiceEndBpm",
    "smoothness",
    "masterVolume",
    "volAccent",
    "volSub",
    "soundAccent",
    "soundNormal",
    "soundSub",
    "flashAccentOnly",
    "volNormal",
    "alwaysOnTop",
};

// The exact compact text of the metro preset built from the defaults: keys in building order
// rather than alphabetical, and swing with all the digits of the default checked in
// emptyStoreGivesTheDefaults.
const QString defaultMetroPreset =
    QStringLiteral("{\"bpm\":120,\"ts\":\"fourFour\",\"sub\":\"quarter\",\"swingOn\":false,"
                   "\"swing\":0.6666666666666666,\"levels\":[3,1,2,1]}");
const QString defaultTrainerPreset =
    QStringLiteral("{\"min\":5,\"start\":60,\"end\":120,\"smooth\":0.5}");

} // namespace

class TestStoredSettings : public QObject {
    Q_OBJECT
private slots:
    // Spells each default out literally, so a change to defaultHomeSettings is caught here instead
    // of being absorbed by the tests that compare against it.
    void emptyStoreGivesTheDefaults() {
        const HomeSettings s = loadHomeSettings(MemoryStore());
        QCOMPARE(s.bpm, 120);
        QCOMPARE(s.timeSignature, TimeSignature::fourFour);
        QCOMPARE(s.subdivision, Subdivision::quarter);
        QCOMPARE(s.beatLevels, Levels({3, 1, 2, 1}));
        QCOMPARE(s.swingEnabled, false);
        QCOMPARE(s.swing, 0.6666666666666666);
        QCOMPARE(s.flashEnabled, false);
        QCOMPARE(s.flashAccentOnly, false);
        QCOMPARE(s.countInEnabled, true);
        QCOMPARE(s.practiceEndSustain, true);
        QCOMPARE(s.practiceMinutes, 5);
        QCOMPARE(s.practiceRange, (PracticeRange{60, 120}));
        QCOMPARE(s.smoothness, 0.5);
        for (double volume : {s.masterVolume, s.volAccent, s.volNormal, s.volSub})
            QCOMPARE(volume, 1.0);
        QCOMPARE(s.soundAccent, ClickTimbre::beepHigh);
        QCOMPARE(s.soundNormal, ClickTimbre::beepMid);
        QCOMPARE(s.soundSub, ClickTimbre::beepLow);
        QCOMPARE(s.alwaysOnTop, false);
        QCOMPARE(s.metroPresets, PresetSlots{});
        QCOMPARE(s.trainerPresets, PresetSlots{});
        QCOMPARE(s, defaultHomeSettings());
    }

    void loadChecks_data() {
        QTest::addColumn<Stored>("stored");
        QTest::addColumn<HomeSettings>("expected");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();

        // bpm is limited to 20..400: 500 gives 400 and 5 gives 20.
        QTest::addRow("bpm above the range")
            << Stored{{"bpm", 500}} << changed([](auto& s) { s.bpm = 400; });
        QTest::addRow("bpm below the range")
            << Stored{{"bpm", 5}} << changed([](auto& s) { s.bpm = 20; });
        // swing is limited to 0.5..0.75.
        QTest::addRow("swing above the range")
            << Stored{{"swing", 0.9}} << changed([](auto& s) { s.swing = 0.75; });
        QTest::addRow("swing below the range")
            << Stored{{"swing", 0.1}} << changed([](auto& s) { s.swing = 0.5; });
        // Swing is kept only with a subdivision that allows it: with triplets it loads as off,
        // with sixteenths it stays on. An unknown subdivision falls back to quarter, which turns
        // swing off as well.
        QTest::addRow("swing on with triplets")
            << Stored{{"swingEnabled", true}, {"subdivision", "triplet"}}
            << changed([](auto& s) { s.subdivision = Subdivision::triplet; });
        QTest::addRow("swing on with sixteenths")
            << Stored{{"swingEnabled", true}, {"subdivision", "sixteenth"}} << changed([](auto& s) {
                   s.subdivision = Subdivision::sixteenth;
                   s.swingEnabled = true;
               });
        QTest::addRow("swing on with an unknown subdivision")
            << Stored{{"swingEnabled", true}, {"subdivision", "eighths"}} << defaultHomeSettings();
        // Levels need one entry per beat of the loaded meter; three entries for 4/4 are dropped
        // and the default {3,1,2,1} is used.
        QTest::addRow("three levels in 4/4")
            << Stored{{"beatLevels", "[3,1,1]"}, {"timeSignature", "fourFour"}}
            << defaultHomeSettings();
        // Each level is cut to a whole number and limited to 0..3: 5 gives 3, -1 gives 0, 2.7
        // gives 2.
        QTest::addRow("levels truncated and limited")
            << Stored{{"beatLevels", "[5,-1,2.7,1]"}} << changed([](auto& s) {
                   s.beatLevels = {3, 0, 2, 1};
               });
        QTest::addRow("levels matching the stored meter")
            << Stored{{"beatLevels", "[3,0,0,2,0,1]"}, {"timeSignature", "sixEight"}}
            << changed([](auto& s) {
                   s.timeSignature = TimeSignature::sixEight;
                   s.beatLevels = {3, 0, 0, 2, 0, 1};
               });
        // Mismatched levels fall back to the default of the stored meter, not of 4/4: 3/4 gives
        // {3,1,1}.
        QTest::addRow("4/4 levels with a stored 3/4")
            << Stored{{"beatLevels", "[3,1,2,1]"}, {"timeSignature", "threeFour"}}
            << changed([](auto& s) {
                   s.timeSignature = TimeSignature::threeFour;
                   s.beatLevels = {3, 1, 1};
               });
        // Text that does not parse likewise gives the default of the stored 7/8.
        QTest::addRow("levels that are no JSON array")
            << Stored{{"beatLevels", "[3,1,2,"}, {"timeSignature", "sevenEight"}}
            << changed([](auto& s) {
                   s.timeSignature = TimeSignature::sevenEight;
                   s.beatLevels = {3, 1, 1, 2, 1, 2, 1};
               });
        // A list of texts is rejected whole rather than converted entry by entry.
        QTest::addRow("levels holding texts")
            << Stored{{"beatLevels", "[\"3\",\"1\",\"2\",\"1\"]"}} << defaultHomeSettings();
        // Each key is judged on its own: the bad accent timbre falls back while the valid normal
        // timbre beside it is kept.
        QTest::addRow("unknown timbre")
            << Stored{{"soundAccent", "cowbell"}, {"soundNormal", "wood"}}
            << changed([](auto& s) { s.soundNormal = ClickTimbre::wood; });
        QTest::addRow("unknown time signature")
            << Stored{{"timeSignature", "elevenEight"}} << defaultHomeSettings();
        QTest::addRow("member names match exactly") << Stored{{"timeSignature", "SixEight"},
                                                              {"subdivision", " eighth"},
                                                              {"soundSub", "Wood"}}
                                                    << defaultHomeSettings();
        // Start above end is not swapped.
        QTest::addRow("reversed range kept")
            << Stored{{"practiceStartBpm", 200}, {"practiceEndBpm", 100}} << changed([](auto& s) {
                   s.practiceRange = {200, 100};
               });
        // Each end gets the bpm limits separately: 10 gives 20 and 900 gives 400.
        QTest::addRow("range ends limited on their own")
            << Stored{{"practiceStartBpm", 10}, {"practiceEndBpm", 900}} << changed([](auto& s) {
                   s.practiceRange = {20, 400};
               });
        // Minutes are limited below at 1; smoothness and the volumes are limited to 0..1.
        QTest::addRow("limits of the other numbers")
            << Stored{{"practiceMinutes", 0}, {"smoothness", 1.5}, {"masterVolume", -0.5},
                      {"volAccent", 2.0},     {"volNormal", -1.0}, {"volSub", 7.0}}
            << changed([](auto& s) {
                   s.practiceMinutes = 1;
                   s.smoothness = 1;
                   s.masterVolume = 0;
                   s.volAccent = 1;
                   s.volNormal = 0;
                   s.volSub = 1;
               });
        QTest::addRow("minutes above the range")
            << Stored{{"practiceMinutes", 31}} << changed([](auto& s) { s.practiceMinutes = 30; });
        // The 64-bit values are limited as they stand: qint64 max gives 400 rather than the value
        // its low 32 bits would make, and qint64 min gives 1.
        QTest::addRow("extreme integers")
            << Stored{{"bpm", std::numeric_limits<qint64>::max()},
                      {"practiceMinutes", std::numeric_limits<qint64>::min()}}
            << changed([](auto& s) {
                   s.bpm = 400;
                   s.practiceMinutes = 1;
               });
        // Limiting -inf would give 0 (silence); a broken number takes the default instead.
        QTest::addRow("non-finite numbers")
            << Stored{{"swing", nan}, {"masterVolume", -inf}, {"smoothness", inf}, {"volSub", nan}}
            << defaultHomeSettings();
        // The kind must match exactly. A whole-number double for an int key (practiceMinutes
        // 10.0), an Int for a double or bool key, and a single text where a list is expected all
        // take the default, with no conversion.
        QTest::addRow("wrong kinds") << Stored{{"bpm", "300"},
                                               {"timeSignature", 3},
                                               {"swing", 1},
                                               {"swingEnabled", 1},
                                               {"subdivision", true},
                                               {"beatLevels", QStringList{"3", "1", "1", "1"}},
                                               {"flashEnabled", "true"},
                                               {"countInEnabled", 0},
                                               {"practiceMinutes", 10.0},
                                               {"practiceStartBpm", 90.0},
                                               {"masterVolume", false},
                                               {"soundAccent", 4},
                                               {"alwaysOnTop", "yes"},
                                               {"metroPresets", defaultMetroPreset}}
                                     << defaultHomeSettings();
        // Each list has five slots: entries past the fifth are dropped and missing ones stay
        // empty. Only text that parses as a JSON object fills a slot. Broken JSON, an array, an
        // empty text, a quoted string and "null" leave the slot empty, while "{}" fills slot 2
        // with an empty object.
        QTest::addRow("preset lists of the wrong length and damaged slots")
            << Stored{{"metroPresets", QStringList{defaultMetroPreset, "{\"bpm\":", "[1,2]"}},
                      {"trainerPresets", QStringList{"", "\"text\"", "{}", "{\"min\":4}", "null",
                                                     "{\"min\":6}", "{\"min\":7}"}}}
            << changed([](auto& s) {
                   s.metroPresets[0] = metroPresetFrom(defaultHomeSettings());
                   s.trainerPresets[2] = QJsonObject();
                   s.trainerPresets[3] = QJsonObject{{"min", 4}};
               });
        // Together with everythingChanged, this shows that each key is read into its own member.
        QTest::addRow("every field stored") << Stored{{"bpm", 97},
                                                      {"timeSignature", "sixEight"},
                                                      {"subdivision", "sixteenth"},
                                                      {"swingEnabled", true},
                                                      {"swing", 0.7},
                                                      {"beatLevels", "[3,0,1,2,1,0]"},
                                                      {"flashEnabled", true},
                                                      {"flashAccentOnly", true},
                                                      {"countInEnabled", false},
                                                      {"practiceEndSustain", false},
                                                      {"practiceMinutes", 12},
                                                      {"practiceStartBpm", 150},
                                                      {"practiceEndBpm", 90},
                                                      {"smoothness", 0.25},
                                                      {"masterVolume", 0.8},
                                                      {"volAccent", 0.7},
                                                      {"volSub", 0.3},
                                                      {"soundAccent", "wood"},
                                                      {"soundNormal", "tick"},
                                                      {"soundSub", "beepHigh"},
                                                      {"volNormal", 0.6},
                                                      {"alwaysOnTop", true}}
                                            << everythingChanged();
    }
    void loadChecks() {
        QFETCH(Stored, stored);
        QFETCH(HomeSettings, expected);
        // A fresh store for each row, so no value carries over between rows.
        MemoryStore store;
        fill(store, stored);
        QCOMPARE(loadHomeSettings(store), expected);
    }

    // Each write is issued only after the previous one completed, in the fixed order,
    // with the range ends rounded half away from zero; the presets are not written.
    void saveWritesEveryKeyInOrderOneAtATime() {
        RecordingStore store;
        // holdWrites keeps each write pending until completeNext. At each step the loop sees
        // exactly one pending write and one more written key, showing that the next write starts
        // only after the previous one finished.
        store.holdWrites = true;
        HomeSettings settings = everythingChanged();
        // 60.5 lies halfway between two whole numbers, so it checks the rounding: it is saved as
        // 61.
        settings.practiceRange = {60.5, 120};
        const Completion saved = saveHomeSettings(settings, store);
        for (int i = 0; i < saveOrder.size(); ++i) {
            QCOMPARE(store.written.size(), i + 1);
            QCOMPARE(store.pendingWrites(), 1);
            QVERIFY(!saved.isDone());
            store.completeNext();
        }
        // Done only after the 22nd completion.
        QVERIFY(saved.isDone());
        QVERIFY(!saved.failed());
        QCOMPARE(store.written, saveOrder);
        QCOMPARE(store.values.getInt("practiceStartBpm"), 61);
        QCOMPARE(store.values.getInt("practiceEndBpm"), 120);
        QCOMPARE(store.values.getString("beatLevels"), QStringLiteral("[3,0,1,2,1,0]"));
        QCOMPARE(store.values.getString("timeSignature"), QStringLiteral("sixEight"));

        // Reading back gives the settings with the rounded start. The presets are empty on both
        // sides because none were saved.
        HomeSettings expected = settings;
        expected.practiceRange = {61, 120};
        QCOMPARE(loadHomeSettings(store), expected);
    }

    void failedWriteEndsTheSave() {
        RecordingStore store;
        // Without holdWrites, writes complete at once, so the completion is already done when
        // saveHomeSettings returns. It carries the store's error text, and the failing "swing"
        // write is the last key recorded: five in all.
        store.failKey = QStringLiteral("swing");
        const Completion saved = saveHomeSettings(everythingChanged(), store);
        QVERIFY(saved.isDone());
        QVERIFY(saved.failed());
        QCOMPARE(saved.error(), QStringLiteral("disk full"));
        QCOMPARE(store.written, saveOrder.mid(0, 5));
    }

    // A snapshot compares and restores settings field by field through the table, so every
    // member must belong to exactly one field, and a field must touch no other member.
    void eachMemberBelongsToOneField() {
        HomeSettings changedAll = everythingChanged();
        // The presets are filled here so the two preset fields also differ from the defaults.
        changedAll.metroPresets[2] = metroPresetFrom(changedAll);
        changedAll.trainerPresets[0] = trainerPresetFrom(changedAll);
        const std::vector<StoredField>& fields = storedSettingFields();
        HomeSettings copied = defaultHomeSettings();
        for (const StoredField& field : fields) {
            HomeSettings one = defaultHomeSettings();
            // Copying one field into a default record must make only that field equal to
            // changedAll. Every other field must still differ, which also requires
            // everythingChanged to change every member.
            field.copy(one, changedAll);
            for (const StoredField& other : fields)
                QVERIFY2(other.same(one, changedAll) == (&other == &field),
                         qPrintable(field.key + " / " + other.key));
            // Copying every field in turn must rebuild changedAll, so together the fields cover
            // all members.
            field.copy(copied, changedAll);
        }
        QCOMPARE(copied, changedAll);
        // 24 fields: one per saved key, with the two range ends as separate fields, plus the two
        // preset lists.
        QCOMPARE(int(fields.size()), saveOrder.size() + 2); // and the two preset lists
    }

    // The stored form is a compact object with the keys in the order the presets are
    // built, so files stay comparable across versions.
    void presetStoredForm() {
        QCOMPARE(encodePresetSlot(metroPresetFrom(defaultHomeSettings())), defaultMetroPreset);
        QCOMPARE(encodePresetSlot(trainerPresetFrom(defaultHomeSettings())), defaultTrainerPreset);
        HomeSettings range = defaultHomeSettings();
        // Both ends lie halfway: 60.5 gives 61 and 119.5 gives 120, rounded as in saved settings.
        range.practiceRange = {60.5, 119.5};
        QCOMPARE(encodePresetSlot(trainerPresetFrom(range)),
                 QStringLiteral("{\"min\":5,\"start\":61,\"end\":120,\"smooth\":0.5}"));
        // An empty list encodes as five empty texts, one per slot.
        QCOMPARE(encodePresets(PresetSlots{}), QStringList(5, QString()));

        // Keys the program does not know are kept, after its own.
        QJsonObject foreign;
        foreign.insert("zeta", "\"quoted\"");
        foreign.insert("bpm", 90);
        foreign.insert("alpha", QJsonArray({1, 2}));
        // The known key comes first, then the others (here alpha before zeta). The quoted value
        // keeps its inner quotes escaped.
        QCOMPARE(encodePresetSlot(foreign),
                 QStringLiteral("{\"bpm\":90,\"alpha\":[1,2],\"zeta\":\"\\\"quoted\\\"\"}"));

        PresetSlots filled;
        filled[1] = metroPresetFrom(everythingChanged());
        filled[4] = foreign;
        // Encoding and then decoding keeps both the slot positions and the foreign keys.
        QCOMPARE(decodePresets(encodePresets(filled)), filled);
    }

    void savePresetsWritesBothListsInTurn() {
        PresetSlots metro;
        metro[0] = metroPresetFrom(defaultHomeSettings());
        PresetSlots trainer;
        trainer[4] = trainerPresetFrom(defaultHomeSettings());

        RecordingStore store;
        store.holdWrites = true;
        const Completion saved = savePresets(metro, trainer, store);
        // With writes held, only the metro list is written until its write completes.
        QCOMPARE(store.written, QStringList{"metroPresets"});
        store.completeNext();
        QCOMPARE(store.written, (QStringList{"metroPresets", "trainerPresets"}));
        store.completeNext();
        QVERIFY(saved.isDone() && !saved.failed());
        // Empty slots are stored as empty texts, so the filled slot keeps its position.
        QCOMPARE(store.values.getStringList("metroPresets"),
                 (QStringList{defaultMetroPreset, "", "", "", ""}));
        QCOMPARE(store.values.getStringList("trainerPresets"),
                 (QStringList{"", "", "", "", defaultTrainerPreset}));

        RecordingStore failing;
        failing.failKey = QStringLiteral("metroPresets");
        QVERIFY(savePresets(metro, trainer, failing).failed());
        // The trainer list is never written after the metro write fails.
        QCOMPARE(failing.written, QStringList{"metroPresets"});
    }

    // A settings file edited by hand with wrong kinds, out-of-range numbers and unknown
    // names loads as the checks say, and what is saved from it reads back the same after a
    // restart.
    void handEditedFileLoadsAndRoundTrips() {
        QTemporaryDir dir;
        ManualTime time;
        const QString path = dir.filePath(QStringLiteral("settings.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file mixes plain JSON values with objects tagged by kind ("text", "int", "double",
        // "bool", "texts"), and adds a key this program does not read.
        file.write("{\n"
                   "\"bpm\": 999,\n"
                   "\"timeSignature\": { \"text\": \"elevenFour\" },\n"
                   "\"subdivision\": \"eighth\",\n"
                   "\"swingEnabled\": true,\n"
                   "\"swing\": \"fast\",\n"
                   "\"beatLevels\": { \"text\": \"[3,1\" },\n"
                   "\"masterVolume\": { \"double\": \"nan\" },\n"
                   "\"volAccent\": 2,\n"
                   "\"practiceMinutes\": 12.0,\n"
                   "\"practiceStartBpm\": { \"int\": 10 },\n"
                   "\"practiceEndBpm\": { \"double\": 150 },\n"
                   "\"soundSub\": \"wood\",\n"
                   "\"flashEnabled\": { \"bool\": \"yes\" },\n"
                   "\"metroPresets\": [ \"{\\\"bpm\\\":90}\", 5 ],\n"
                   "\"trainerPresets\": { \"texts\": [ \"{\\\"min\\\":3}\" ] },\n"
                   "\"localeOverride\": { \"text\": \"de\" }\n"
                   "}\n");
        file.close();

        // Row by row, bpm 999 gives 400. The unknown tagged meter, "fast" swing, broken levels,
        // tagged "nan" volume, "yes" bool and tagged double end bpm all fall back. The plain 12.0
        // is accepted as 12 minutes, and the tagged int start 10 becomes 20. eighth keeps swing
        // on. The plain metro list holding a number is rejected whole, while the tagged trainer
        // list fills slot 0.
        const HomeSettings expected = changed([](HomeSettings& s) {
            s.bpm = 400;
            s.subdivision = Subdivision::eighth;
            s.swingEnabled = true;
            s.practiceMinutes = 12;
            s.practiceRange = {20, 120};
            s.soundSub = ClickTimbre::wood;
            s.trainerPresets[0] = QJsonObject{{"min", 3}};
        });
        {
            // Scoped so that the first store is gone before the file is reopened; the second store
            // reads only what was left in the file.
            JsonFileStore store(path, time);
            QVERIFY(store.setAsidePath().isEmpty());
            const HomeSettings loaded = loadHomeSettings(store);
            QCOMPARE(loaded, expected);
            QVERIFY(!saveHomeSettings(loaded, store).failed());
            QVERIFY(!savePresets(loaded.metroPresets, loaded.trainerPresets, store).failed());
        }
        // Opened as const, so loading needs only read access.
        const JsonFileStore reopened(path, time);
        QCOMPARE(loadHomeSettings(reopened), expected);
        QCOMPARE(reopened.getString("localeOverride"), QStringLiteral("de")); // others' keys kept
    }
};

// Runs the tests with a QCoreApplication and no GUI. The moc include below is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestStoredSettings)
#include "test_stored_settings.moc"
