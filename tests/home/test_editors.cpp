// The cancellable editors on virtual time: what a cancel puts back and in which order,
// what a kept edit writes, and the rules of the meter picker, volume panel and presets.
#include "home/edit_transactions.h"
#include "home/meter_picker.h"
#include "home/preset_panel.h"
#include "home/volume_panel.h"
#include "home_rig.h"

#include "l10n/app_localizations.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

using namespace pv;
using namespace pv::test;
using namespace std::chrono_literals;

namespace {


PracticePlan defaultPlan() {
    return PracticePlan::generate(60, 120, std::chrono::minutes(5), 0.5, 4);
}

// A rig whose language lives in a string, with a log of the restore's steps.
struct EditorRig : HomeRig {
    EditTransactions& edits = *home.edits();
    VolumePanelState& volume = *home.volume();
    MeterPickerState& meter = *home.meter();
    PresetPanelState& presets = *home.presets();
    QString language = QStringLiteral("de");
    QStringList steps; // "language <tag> after <n> writes, <m> window calls"

    explicit EditorRig(const std::function<void(MemoryStore&)>& seed = noCountIn) : HomeRig(seed) {
        home.localeOverrideTag = [this] { return language; };
        home.setLocaleOverride = [this](const QString& tag) {
            steps << QStringLiteral("language %1 after %2 writes, %3 window calls")
                         .arg(tag)
                         .arg(store.written.size())
                         .arg(window.calls.size());
            language = tag;
            return Completion::completed();
        };
    }
    // Everything an editor may change, changed.
    void changeEverything() {
        volume.setMasterVolume(0.0);
        volume.setVoiceVolume(VolumePanelState::NormalVoice, 0.2);
        volume.setTimbre(VolumePanelState::SubVoice, 3);
        meter.chooseTimeSignature(11); // 6/8
        meter.cycleAccent(1);
        meter.toggleSwing(true);
        meter.setSwing(0.7);
        presets.deletePreset(false, 0);
        presets.savePreset(true, 1);
        home.updateSetting([](HomeSettings& s) {
            s.alwaysOnTop = true;
            s.practiceMinutes = 29;
        });
        transport.setBpm(222);
        language = QStringLiteral("ja");
    }
};

void seeded(MemoryStore& s) {
    noCountIn(s);
    s.setDouble("masterVolume", 0.8);
    s.setString("subdivision", "triplet");
    s.setStringList("metroPresets", {R"({"bpm":90})", "", "", "", ""});
}

} // namespace

class TestEditors : public QObject {
    Q_OBJECT
private slots:
    // Esc puts back every setting and the language, in order: one rebuild, master volume,
    // always-on-top, language, presets, all settings, then the voice restart.
    void cancelRestoresEverythingInOrder() {
        EditorRig r(seeded);
        r.start();
        const HomeSettings before = r.home.settings();
        r.edits.beginEdit("volume");
        r.changeEverything();
        r.time.advance(3s); // the preview has ended, the changed measure plays
        QVERIFY(r.home.settings() != before);
        r.store.written.clear();
        r.window.calls.clear();
        const int loads = r.loads();
        QSignalSpy rebuilds(&r.home, &HomePageState::settingsChanged);

        const Completion done = r.edits.cancelTransaction("volume");
        QVERIFY(done.isDone() && !done.failed());
        QVERIFY(r.home.settings() == before);
        QCOMPARE(rebuilds.size(), 1);
        QCOMPARE(r.audio.globalVolume, 0.8);
        QCOMPARE(r.window.calls, QStringList{"alwaysOnTop off"});
        QCOMPARE(r.steps, QStringList{"language de after 0 writes, 1 window calls"});
        QCOMPARE(r.store.written.mid(0, 2), QStringList({"metroPresets", "trainerPresets"}));
        QCOMPARE(r.store.written.size(), 2 + keysPerSave());
        QCOMPARE(r.store.values.getStringList("metroPresets")->first(), R"({"bpm":90})");
        QCOMPARE(r.store.values.getDouble("masterVolume"), 0.8);
        QVERIFY(r.edits.openEditors().isEmpty());
        QVERIFY(!r.home.savePending());
        // The restored sound is heard after the usual restart delay, not before.
        QCOMPARE(r.loads(), loads);
        QVERIFY(r.home.soundRestartPending());
        r.time.advance(HomePageState::soundRestartDelay);
        r.time.runDue();
        QCOMPARE(r.loads(), loads + 1);
        // It lands on the sounding beat grid once the queued sound has played out.
        r.time.advance(1s);
        QCOMPARE(r.playingWav(), r.loopWav());
        // Nothing more is written later, and the tab and transport are as they were.
        r.store.written.clear();
        r.time.advance(2s);
        QVERIFY(r.store.written.isEmpty());
        QVERIFY(r.home.running());
    }

    void keepWritesAtOnceAndACancelAfterItDoesNothing() {
        EditorRig r;
        r.edits.beginEdit("volume");
        r.volume.setVoiceVolume(VolumePanelState::AccentVoice, 0.5);
        r.edits.keepEdit("volume");
        QCOMPARE(r.store.written.size(), keysPerSave());
        QCOMPARE(r.store.values.getDouble("volAccent"), 0.5);
        QVERIFY(r.edits.openEditors().isEmpty());
        r.edits.cancelEdit("volume");
        r.edits.keepEdit("volume");
        QCOMPARE(r.home.settings().volAccent, 0.5);
        QCOMPARE(r.store.written.size(), keysPerSave());
    }

    void snapshotsAreHeldPerEditorInOpeningOrder() {
        EditorRig r;
        r.edits.beginEdit("volume");
        r.volume.setMasterVolume(0.5);
        r.edits.beginEdit("metroPresets");
        r.volume.setMasterVolume(0.25);
        QCOMPARE(r.edits.openEditors(), QStringList({"volume", "metroPresets"}));
        r.edits.beginEdit("meter");
        // Esc on the home screen cancels the quick menu opened last instead of stopping.
        r.start();
        QVERIFY(r.home.handleKey(Qt::Key_Escape, Qt::NoModifier));
        QCOMPARE(r.edits.openEditors(), QStringList({"volume", "meter"}));
        QCOMPARE(r.home.masterVolume(), 0.5);
        QVERIFY(r.home.handleKey(Qt::Key_Escape, Qt::NoModifier));
        QCOMPARE(r.edits.openEditors(), QStringList({"meter"}));
        QCOMPARE(r.home.masterVolume(), 1.0);
        QVERIFY(r.home.running());
        // With no quick menu open it stops the playback as before.
        QVERIFY(r.home.handleKey(Qt::Key_Escape, Qt::NoModifier));
        QVERIFY(!r.home.running());
    }

    // A store that refuses to write still gets the editor closed with everything put back.
    void aRefusingStoreStillFinishesTheRestore() {
        EditorRig r;
        r.start();
        r.edits.beginEdit("meter");
        r.volume.setMasterVolume(0.1);
        r.meter.chooseTimeSignature(2);
        r.store.failKey = "metroPresets";
        const Completion done = r.edits.cancelTransaction("meter");
        QVERIFY(done.isDone());
        QVERIFY(!r.edits.hasSnapshot("meter"));
        QCOMPARE(r.home.timeSignature(), TimeSignature::fourFour);
        QCOMPARE(r.audio.globalVolume, 1.0);
        QVERIFY(r.store.written.contains("bpm")); // the settings are still written
        QVERIFY(r.home.soundRestartPending());
    }

    // A stage change while the Volume menu is open must not have its tempo undone.
    void aRestoreDuringAPlanKeepsTheStageTempo() {
        EditorRig r;
        r.home.trainer()->begin(defaultPlan());
        r.home.updateSetting([](HomeSettings& s) { s.bpm = 60; });
        r.edits.beginEdit("volume");
        r.volume.setMasterVolume(0.3);
        r.home.updateSetting([](HomeSettings& s) { s.bpm = 75; }); // the next stage
        r.edits.cancelEdit("volume");
        QCOMPARE(r.home.bpm(), 75);
        QCOMPARE(r.home.masterVolume(), 1.0);
    }

    void aRestoreAfterTeardownDoesNothing() {
        EditorRig r;
        r.edits.beginEdit("volume");
        r.volume.setMasterVolume(0.3);
        r.home.dispose();
        r.store.written.clear();
        r.edits.cancelEdit("volume");
        QCOMPARE(r.home.masterVolume(), 0.3);
        QVERIFY(r.store.written.isEmpty());
    }

    // The master volume is the engine's global volume: no re-render, saved on release.
    void volumesAndTimbres() {
        EditorRig r;
        r.start();
        const int loads = r.loads();
        r.volume.setMasterVolume(0.4);
        QCOMPARE(r.audio.globalVolume, 0.4);
        QVERIFY(!r.home.soundRestartPending());
        r.volume.setMasterVolume(7.0);
        QCOMPARE(r.home.masterVolume(), 1.0);
        r.volume.setMasterVolume(qQNaN());
        QCOMPARE(r.home.masterVolume(), 1.0);
        r.time.runDue();
        QCOMPARE(r.loads(), loads);

        r.volume.setVoiceVolume(VolumePanelState::SubVoice, -1.0);
        QCOMPARE(r.home.settings().volSub, 0.0);
        QVERIFY(r.home.soundRestartPending());
        QVERIFY(r.store.written.isEmpty());
        r.volume.volumeReleased();
        QCOMPARE(r.store.written.size(), keysPerSave());
        QVERIFY(!r.home.savePending());
    }

    void aTimbreIsPreviewedEvenInSilence() {
        EditorRig r;
        r.volume.setTimbre(VolumePanelState::AccentVoice, 3);
        r.time.runDue();
        QCOMPARE(r.home.settings().soundAccent, ClickTimbre::wood);
        QCOMPARE(r.volume.soundAccent(), 3);
        bool previewed = false;
        for (const auto& [id, sound] : r.audio.sounds)
            previewed |= sound.wav == ClickSynth::buildPreviewWav(ClickTimbre::wood);
        QVERIFY(previewed);
        QCOMPARE(r.loopStarts(), 0);
    }

    void volumeReadout_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::addRow("zero") << 0.0 << "mutedLabel";
        QTest::addRow("0.0005") << 0.0005 << "mutedLabel";
        QTest::addRow("0.001") << 0.001 << "mutedLabel";
        QTest::addRow("0.0011") << 0.0011 << "0%";
        QTest::addRow("0.005 rounds up") << 0.005 << "1%";
        QTest::addRow("0.1+0.2") << 0.1 + 0.2 << "30%";
        QTest::addRow("0.7") << 0.7 << "70%";
        QTest::addRow("one") << 1.0 << "100%";
    }
    void volumeReadout() {
        QFETCH(double, value);
        QTEST(VolumePanelState::volumeReadout(value), "text");
    }

    void swingSnapping_data() {
        QTest::addColumn<double>("input");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("readout");
        QTest::addRow("0.66 snaps to the shuffle")
            << 0.66 << shuffleSwing << "66.7%  grooveSwingShuffle";
        QTest::addRow("0.6786 snaps") << 0.6786 << shuffleSwing << "66.7%  grooveSwingShuffle";
        QTest::addRow("0.679 stays") << 0.679 << 0.679 << "68%  ";
        QTest::addRow("0.505 snaps to straight") << 0.505 << 0.5 << "50%  grooveSwingStraight";
        QTest::addRow("0.508 stays") << 0.508 << 0.508 << "51%  ";
        QTest::addRow("0.58 is light") << 0.58 << 0.58 << "58%  grooveSwingLight";
        QTest::addRow("0.584 is still light") << 0.584 << 0.584 << "58%  grooveSwingLight";
        QTest::addRow("0.62 has no label") << 0.62 << 0.62 << "62%  ";
        QTest::addRow("0.746 is hard") << 0.746 << 0.746 << "75%  grooveSwingHard";
        QTest::addRow("0.9 is limited") << 0.9 << 0.75 << "75%  grooveSwingHard";
        QTest::addRow("0.2 is limited") << 0.2 << 0.5 << "50%  grooveSwingStraight";
    }
    void swingSnapping() {
        QFETCH(double, input);
        EditorRig r([](MemoryStore& s) { s.setString("subdivision", "eighth"); });
        r.meter.toggleSwing(true);
        r.meter.setSwing(input);
        QTEST(r.home.settings().swing, "stored");
        QTEST(r.meter.swingReadout(), "readout");
        r.meter.toggleSwing(false);
        QCOMPARE(r.meter.swingReadout(), QString());
    }

    // Swing needs two or four pulses per beat: switching it on with triplets moves to eighths
    // and remembers the triplets for when it goes off.
    void swingAndSubdivision_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("whileOn");
        QTest::addColumn<QString>("afterOff");
        QTest::addColumn<int>("wheelJumps");
        QTest::addRow("triplets") << "triplet"
                                  << "eighth"
                                  << "triplet" << 2;
        QTest::addRow("quarters") << "quarter"
                                  << "eighth"
                                  << "quarter" << 2;
        QTest::addRow("sixteenths") << "sixteenth"
                                    << "sixteenth"
                                    << "sixteenth" << 0;
        QTest::addRow("eighths") << "eighth"
                                 << "eighth"
                                 << "eighth" << 0;
    }
    void swingAndSubdivision() {
        QFETCH(QString, from);
        EditorRig r([&](MemoryStore& s) { s.setString("subdivision", from); });
        QSignalSpy jumps(&r.meter, &MeterPickerState::wheelsReset);
        r.meter.toggleSwing(true);
        QVERIFY(r.home.settings().swingEnabled);
        QTEST(memberName(r.home.subdivision()), "whileOn");
        QCOMPARE(r.meter.swingHint(), QStringLiteral("swingLockHint"));
        r.meter.toggleSwing(false);
        QTEST(memberName(r.home.subdivision()), "afterOff");
        QTEST(int(jumps.size()), "wheelJumps");
        QVERIFY(!r.home.swingRestoreSubdivision());
    }

    // The snap-back refuses the change and ignores the wheel for its whole glide.
    void aRefusedSubdivisionSnapsBack() {
        EditorRig r([](MemoryStore& s) { s.setString("subdivision", "eighth"); });
        r.start();
        r.meter.toggleSwing(true);
        r.time.advance(1s);
        QSignalSpy back(&r.meter, &MeterPickerState::subdivisionSnapBack);
        QVERIFY(!r.meter.chooseSubdivision(4)); // quintuplets
        QCOMPARE(back.size(), 1);
        QCOMPARE(back.first().first().toInt(), 1);
        QCOMPARE(r.home.subdivision(), Subdivision::eighth);
        QVERIFY(!r.home.soundRestartPending());
        r.time.advance(249ms);
        QVERIFY(!r.meter.chooseSubdivision(3)); // the glide passing sixteenths
        QCOMPARE(r.home.subdivision(), Subdivision::eighth);
        r.time.advance(1ms);
        QVERIFY(!r.meter.snapBackActive());
        QVERIFY(r.meter.chooseSubdivision(3));
        QCOMPARE(r.home.subdivision(), Subdivision::sixteenth);
        QVERIFY(r.home.soundRestartPending());
    }

    void meterRules() {
        EditorRig r;
        // A new time signature brings its default accents, also on the way back.
        r.meter.cycleAccent(0);
        QCOMPARE(r.home.beatLevels(), QList<int>({2, 1, 2, 1}));
        r.meter.chooseTimeSignature(11);
        QCOMPARE(r.home.beatLevels(), QList<int>({3, 1, 1, 2, 1, 1}));
        r.meter.chooseTimeSignature(3);
        QCOMPARE(r.home.beatLevels(), QList<int>({3, 1, 2, 1}));
        // Four taps bring a dot back to accent.
        for (int level : {2, 1, 0, 3}) {
            r.meter.cycleAccent(0);
            QCOMPARE(r.home.beatLevels().first(), level);
        }
        r.meter.cycleAccent(9); // no such beat
        // Custom accents in 4/4 survive "Reset to 4/4"; swing and subdivision do not.
        r.meter.cycleAccent(1);
        r.meter.chooseSubdivision(2);
        r.meter.toggleSwing(true);
        QCOMPARE(r.home.swingRestoreSubdivision(), Subdivision::triplet);
        r.meter.resetMeter();
        QCOMPARE(r.home.beatLevels(), QList<int>({3, 0, 2, 1}));
        QCOMPARE(r.home.subdivision(), Subdivision::quarter);
        QVERIFY(!r.home.settings().swingEnabled);
        QVERIFY(!r.home.swingRestoreSubdivision());
        r.meter.resetAccents();
        QCOMPARE(r.home.beatLevels(), QList<int>({3, 1, 2, 1}));
        // From another meter the reset also brings 4/4's accents.
        r.meter.chooseTimeSignature(14);
        r.meter.cycleAccent(2);
        r.meter.resetMeter();
        QCOMPARE(r.home.timeSignature(), TimeSignature::fourFour);
        QCOMPARE(r.home.beatLevels(), QList<int>({3, 1, 2, 1}));
        QCOMPARE(r.meter.swingHint(), QStringLiteral("swingAutoEighthHint"));
        r.meter.chooseSubdivision(1);
        QCOMPARE(r.meter.swingHint(), QString());
    }

    // Esc after a swing change restores the remembered subdivision too.
    void cancelRestoresTheRememberedSubdivision() {
        EditorRig r([](MemoryStore& s) { s.setString("subdivision", "triplet"); });
        r.edits.beginEdit("meter");
        r.meter.toggleSwing(true);
        r.edits.cancelEdit("meter");
        QCOMPARE(r.home.subdivision(), Subdivision::triplet);
        QVERIFY(!r.home.swingRestoreSubdivision());
        r.meter.toggleSwing(true);
        r.edits.beginEdit("meter");
        r.meter.toggleSwing(false);
        r.edits.cancelEdit("meter");
        QCOMPARE(r.home.swingRestoreSubdivision(), Subdivision::triplet);
        r.meter.toggleSwing(false);
        QCOMPARE(r.home.subdivision(), Subdivision::triplet);
    }

    void presetsAreStoredAtOnce() {
        EditorRig r;
        r.transport.setBpm(96);
        r.store.written.clear();
        r.presets.savePreset(false, 2);
        QCOMPARE(r.store.written, QStringList({"metroPresets", "trainerPresets"}));
        QCOMPARE(r.store.values.getStringList("metroPresets"),
                 QStringList({"", "",
                              R"({"bpm":96,"ts":"fourFour","sub":"quarter","swingOn":false,)"
                              R"("swing":0.6666666666666666,"levels":[3,1,2,1]})",
                              "", ""}));
        QCOMPARE(r.presets.metroPresets().at(2).toMap().value("label"),
                 QStringLiteral("96 BPM · 4/4 ♩"));
        QCOMPARE(r.presets.metroPresets().at(0).toMap().value("filled"), false);
        // Later edits leave the slot as it was saved.
        r.meter.cycleAccent(0);
        r.transport.setBpm(150);
        r.presets.loadPreset(false, 2);
        QCOMPARE(r.home.bpm(), 96);
        QCOMPARE(r.home.beatLevels(), QList<int>({3, 1, 2, 1}));
        r.presets.loadPreset(false, 0); // empty: nothing
        QCOMPARE(r.home.bpm(), 96);

        r.presets.savePreset(true, 0);
        {
            // In words, as the panel shows it: the minutes fill their message's parameter.
            const auto english = AppLocalizations::load(QStringLiteral("en"));
            QVERIFY(english);
            QCoreApplication::installTranslator(english->translator());
            const QString label =
                r.presets.trainerPresets().at(0).toMap().value("label").toString();
            QCoreApplication::removeTranslator(english->translator());
            QCOMPARE(label, QStringLiteral("60 → 120 BPM · 5 min"));
        }
        r.store.written.clear();
        r.presets.deletePreset(false, 2);
        QCOMPARE(r.store.written, QStringList({"metroPresets", "trainerPresets"}));
        QCOMPARE(r.store.values.getStringList("metroPresets"), QStringList({"", "", "", "", ""}));

        // Nothing in the panel works during a trainer session.
        r.presets.savePreset(false, 1);
        r.home.trainer()->begin(defaultPlan());
        QVERIFY(r.presets.presetsLocked());
        r.store.written.clear();
        const int bpm = r.home.bpm();
        r.presets.savePreset(false, 3);
        r.presets.deletePreset(false, 1);
        r.presets.loadPreset(false, 1);
        QVERIFY(r.store.written.isEmpty());
        QVERIFY(r.home.settings().metroPresets[1].has_value());
        QCOMPARE(r.home.bpm(), bpm);
    }

    // A Presets menu cancelled after a delete brings the slot back and stores it again.
    void cancelBringsADeletedSlotBack() {
        EditorRig r(seeded);
        r.edits.beginEdit("metroPresets");
        r.presets.deletePreset(false, 0);
        QCOMPARE(r.store.values.getStringList("metroPresets")->first(), QString());
        r.edits.cancelEdit("metroPresets");
        QCOMPARE(r.store.values.getStringList("metroPresets")->first(), R"({"bpm":90})");
    }
};

QTEST_GUILESS_MAIN(TestEditors)
#include "test_editors.moc"
