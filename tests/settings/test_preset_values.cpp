// Applying preset slots as a hand-edited file may hold them, and the snapshot's capture.
#include "settings/preset_values.h"
#include "settings/settings_snapshot.h"

#include <QJsonDocument>
#include <QTest>

using namespace pv;

namespace {

// Parses the text as a JSON object. Text that does not parse, or that is not an object, gives an
// empty object, so such a row behaves like the "empty map" rows.
QJsonObject slot(const char* json) {
    return QJsonDocument::fromJson(json).object();
}

// The baseline every slot is applied over. Rows expect its values wherever a slot's field is
// absent or unusable: 90 BPM, 3/4 with levels {3,1,1}, 12 minutes. Range and smoothness keep
// HomeSettings's own values, which the trainer rows expect as 60 to 120 and 0.5.
HomeSettings current() {
    HomeSettings s;
    s.bpm = 90;
    s.timeSignature = TimeSignature::threeFour;
    s.beatLevels = defaultLevels(TimeSignature::threeFour);
    s.practiceMinutes = 12;
    return s;
}

// Every member away from its default, presets and fractional range ends included.
HomeSettings allChanged() {
    HomeSettings s;
    s.bpm = 77;
    s.timeSignature = TimeSignature::sixEight;
    s.subdivision = Subdivision::eighth;
    s.swingEnabled = true;
    s.swing = 0.61;
    s.beatLevels = {3, 0, 1, 2, 0, 1};
    s.flashEnabled = s.flashAccentOnly = true;
    s.countInEnabled = s.practiceEndSustain = false;
    s.practiceMinutes = 17;
    s.practiceRange = {61.5, 140.25};
    s.smoothness = 0.2;
    s.masterVolume = 0.3;
    s.volAccent = 0.4;
    s.volSub = 0.5;
    s.volNormal = 0.6;
    s.soundAccent = ClickTimbre::wood;
    s.soundNormal = ClickTimbre::tick;
    s.soundSub = ClickTimbre::beepHigh;
    s.alwaysOnTop = true;
    // The presets are captured last, so they hold the changed values above rather than the
    // defaults. Slots 2 and 4 also put a filled preset in each list where a snapshot has to carry
    // it.
    s.metroPresets[2] = metroPresetFrom(s);
    s.trainerPresets[4] = trainerPresetFrom(s);
    return s;
}

} // namespace

class TestPresetValues : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the slot's JSON and the metronome fields expected after applying it. The rows
    // show that numbers are clamped (1000 and 1e300 become 400, -1e300 becomes 20) and fractions
    // are cut, not rounded (133.9 becomes 133). A value of the wrong type, or a name that is not
    // known, keeps the current setting.
    void metroSlots_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<int>("bpm");
        QTest::addColumn<QString>("ts");
        QTest::addColumn<QString>("sub");
        QTest::addColumn<bool>("swingOn");
        QTest::addColumn<double>("swing");
        QTest::addColumn<QList<int>>("levels");
        const QList<int> threeFour{3, 1, 1};
        const QList<int> fourFour{3, 1, 2, 1};
        QTest::addRow("as saved")
            << R"({"bpm":120,"ts":"fourFour","sub":"eighth","swingOn":true,"swing":0.6,"levels":[3,0,0,2]})"
            << 120 << "fourFour"
            << "eighth" << true << 0.6 << QList<int>{3, 0, 0, 2};
        QTest::addRow("empty map") << "{}" << 90 << "threeFour"
                                   << "quarter" << false << defaultSwing << threeFour;
        QTest::addRow("bpm 1000") << R"({"bpm":1000})" << 400 << "threeFour"
                                  << "quarter" << false << defaultSwing << threeFour;
        QTest::addRow("bpm 1e300") << R"({"bpm":1e300})" << 400 << "threeFour"
                                   << "quarter" << false << defaultSwing << threeFour;
        QTest::addRow("bpm -1e300") << R"({"bpm":-1e300})" << 20 << "threeFour"
                                    << "quarter" << false << defaultSwing << threeFour;
        QTest::addRow("bpm fraction") << R"({"bpm":133.9})" << 133 << "threeFour"
                                      << "quarter" << false << defaultSwing << threeFour;
        QTest::addRow("bpm text") << R"({"bpm":"fast"})" << 90 << "threeFour"
                                  << "quarter" << false << defaultSwing << threeFour;
        QTest::addRow("bpm null") << R"({"bpm":null})" << 90 << "threeFour"
                                  << "quarter" << false << defaultSwing << threeFour;
        QTest::addRow("bpm bool") << R"({"bpm":true})" << 90 << "threeFour"
                                  << "quarter" << false << defaultSwing << threeFour;
        QTest::addRow("bpm list") << R"({"bpm":[140]})" << 90 << "threeFour"
                                  << "quarter" << false << defaultSwing << threeFour;
        QTest::addRow("unknown names") << R"({"ts":"fourFive","sub":7})" << 90 << "threeFour"
                                       << "quarter" << false << defaultSwing << threeFour;
        // Swing is refused with triplets, so swingOn stays false even though the slot asks for it.
        QTest::addRow("swing on with triplets")
            << R"({"sub":"triplet","swingOn":true})" << 90 << "threeFour"
            << "triplet" << false << defaultSwing << threeFour;
        QTest::addRow("swingOn as text")
            << R"({"sub":"eighth","swingOn":"yes"})" << 90 << "threeFour"
            << "eighth" << false << defaultSwing << threeFour;
        // An oversized swing is clamped to 0.75 rather than dropped; a text swing keeps the
        // default.
        QTest::addRow("swing 1e300") << R"({"swing":1e300})" << 90 << "threeFour"
                                     << "quarter" << false << 0.75 << threeFour;
        QTest::addRow("swing text") << R"({"swing":"x"})" << 90 << "threeFour"
                                    << "quarter" << false << defaultSwing << threeFour;
        // A level count that does not match the meter gives that meter's default levels, whether
        // there are too few or too many.
        QTest::addRow("3 levels for 4/4")
            << R"({"ts":"fourFour","levels":[3,3,3]})" << 90 << "fourFour"
            << "quarter" << false << defaultSwing << fourFour;
        QTest::addRow("7 levels for 4/4")
            << R"({"ts":"fourFour","levels":[0,0,0,0,0,0,0]})" << 90 << "fourFour"
            << "quarter" << false << defaultSwing << fourFour;
        // Each number is clamped into 0..3 with its fraction cut: 1e300 gives 3, -1e300 gives 0,
        // and 2.7 gives 2.
        QTest::addRow("levels out of range")
            << R"({"ts":"fourFour","levels":[1e300,-1e300,2.7,1]})" << 90 << "fourFour"
            << "quarter" << false << defaultSwing << QList<int>{3, 0, 2, 1};
        // A single non-number element is enough to throw the whole list away for the meter's
        // defaults, "1" included.
        QTest::addRow("levels with text")
            << R"({"ts":"fourFour","levels":[3,"1",2,1]})" << 90 << "fourFour"
            << "quarter" << false << defaultSwing << fourFour;
    }
    // The six metronome fields are checked one by one. They are then copied back from the baseline
    // so that the whole-struct comparison catches any other member the slot changed.
    void metroSlots() {
        QFETCH(QString, json);
        const HomeSettings before = current();
        const HomeSettings s = withMetroPreset(before, slot(json.toUtf8()));
        QTEST(s.bpm, "bpm");
        // Enum values are compared by member name, since the columns hold the names as text.
        QTEST(memberName(s.timeSignature), "ts");
        QTEST(memberName(s.subdivision), "sub");
        QTEST(s.swingEnabled, "swingOn");
        QTEST(s.swing, "swing");
        QTEST(s.beatLevels, "levels");
        // Nothing outside the metronome's part changes.
        HomeSettings rest = s;
        rest.bpm = before.bpm;
        rest.timeSignature = before.timeSignature;
        rest.subdivision = before.subdivision;
        rest.swingEnabled = before.swingEnabled;
        rest.swing = before.swing;
        rest.beatLevels = before.beatLevels;
        QVERIFY(rest == before);
    }

    // The trainer rows show the same rules as the metronome rows. A reversed range raises the end
    // to the start (150 to 150). Huge numbers clamp: minutes to 30, the range to 400 and
    // smoothness to 1.0. Fractions are cut, except that 0.5 minutes becomes 1.
    void trainerSlots_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<double>("smooth");
        QTest::addRow("as saved") << R"({"min":5,"start":60,"end":120,"smooth":0.25})" << 5 << 60.0
                                  << 120.0 << 0.25;
        QTest::addRow("reversed range")
            << R"({"start":150,"end":100})" << 12 << 150.0 << 150.0 << 0.5;
        QTest::addRow("empty map") << "{}" << 12 << 60.0 << 120.0 << 0.5;
        QTest::addRow("huge numbers")
            << R"({"min":1e300,"start":1e300,"end":-1e300,"smooth":1e300})" << 30 << 400.0 << 400.0
            << 1.0;
        QTest::addRow("wrong types")
            << R"({"min":"5","start":null,"end":false,"smooth":[1]})" << 12 << 60.0 << 120.0 << 0.5;
        QTest::addRow("fractions")
            << R"({"min":0.5,"start":60.9,"end":99.99})" << 1 << 60.0 << 99.0 << 0.5;
    }
    void trainerSlots() {
        QFETCH(QString, json);
        const HomeSettings s = withTrainerPreset(current(), slot(json.toUtf8()));
        QTEST(s.practiceMinutes, "minutes");
        QTEST(s.practiceRange.start, "start");
        QTEST(s.practiceRange.end, "end");
        QTEST(s.smoothness, "smooth");
        // A trainer slot leaves the tempo alone.
        QCOMPARE(s.bpm, 90);
    }

    // Labels are read straight from the slot's JSON without applying it, so nothing is clamped:
    // 1e300 shows as 1000000000. A wrong-typed value shows "–" for numbers and nothing for the
    // meter and note. Absent trainer bounds show 60 and 120. presetMinutes gives 5 when "min" is
    // absent or is text.
    void labelsTolerateWrongTypes_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("trainer");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("minutes");
        QTest::addRow("metronome")
            << R"({"bpm":120,"ts":"fourFour","sub":"quarter"})" << false << "120 BPM · 4/4 ♩" << 5;
        QTest::addRow("metronome, sixteenths")
            << R"({"bpm":96,"ts":"sixEight","sub":"sixteenth"})" << false << "96 BPM · 6/8 ♬" << 5;
        QTest::addRow("metronome, wrong types")
            << R"({"bpm":"x","ts":5,"sub":null})" << false << "– BPM ·  " << 5;
        QTest::addRow("metronome, huge bpm")
            << R"({"bpm":1e300})" << false << "1000000000 BPM ·  " << 5;
        QTest::addRow("trainer") << R"({"min":7,"start":60,"end":120})" << true << "60 → 120 BPM · "
                                 << 7;
        QTest::addRow("trainer, absent values") << "{}" << true << "60 → 120 BPM · " << 5;
        QTest::addRow("trainer, wrong types")
            << R"({"min":"7","start":"a","end":[1]})" << true << "– → – BPM · " << 5;
    }
    // The trainer column picks which label function the row exercises. The minutes check uses the
    // same slot either way.
    void labelsTolerateWrongTypes() {
        QFETCH(QString, json);
        QFETCH(bool, trainer);
        const QJsonObject s = slot(json.toUtf8());
        QTEST(trainer ? trainerPresetLabel(s) : metroPresetLabel(s), "label");
        QTEST(presetMinutes(s), "minutes");
    }

    // A key added to the stored settings but missing from the table would be lost on Esc.
    void aSnapshotHoldsEverySetting() {
        // Starting from allChanged means any member the snapshot skips would come back at its
        // default and break the equality. Restoring onto a default HomeSettings with false,
        // outside a plan, must give the live settings exactly.
        const HomeSettings live = allChanged();
        const SettingsSnapshot snapshot =
            captureSettingsSnapshot(live, Subdivision::triplet, QStringLiteral("ja"));
        QVERIFY(snapshot.settings == live);
        QCOMPARE(snapshot.swingRestoreSubdivision, Subdivision::triplet);
        QCOMPARE(snapshot.localeOverride, QStringLiteral("ja"));
        QVERIFY(restoredSettings(HomeSettings{}, snapshot, false) == live);
    }

    // During a plan the tempo and meter belong to the stage; everything else comes back.
    void aRestoreDuringAPlanKeepsTempoAndMeter() {
        // Empty arguments stand for the swing-restore subdivision and the locale, which this test
        // does not look at.
        const SettingsSnapshot snapshot = captureSettingsSnapshot(allChanged(), {}, {});
        HomeSettings stage;
        stage.bpm = 133;
        // With true, the tempo and meter fields come from the stage: its 133 BPM and its default
        // 4/4, quarter, no swing and default levels. The snapshot's 6/8 and 77 BPM are ignored,
        // while volume, sounds and presets still come back from the snapshot.
        const HomeSettings restored = restoredSettings(stage, snapshot, true);
        QCOMPARE(restored.bpm, 133);
        QCOMPARE(restored.timeSignature, TimeSignature::fourFour);
        QCOMPARE(restored.subdivision, Subdivision::quarter);
        QCOMPARE(restored.swingEnabled, false);
        QCOMPARE(restored.beatLevels, defaultLevels(TimeSignature::fourFour));
        QCOMPARE(restored.masterVolume, 0.3);
        QCOMPARE(restored.soundAccent, ClickTimbre::wood);
        QVERIFY(restored.metroPresets == allChanged().metroPresets);
    }
};

// Runs the test slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestPresetValues)
#include "test_preset_values.moc"
