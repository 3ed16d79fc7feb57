/*
 * Checks how the home screen loads, saves and resets its settings on virtual time, each case on a
 * fresh HomeRig over a seeded or empty memory store. Loading waits for initState; each later
 * change is saved as one batch of keysPerSave() keys after a 400 ms pause, or at once on flushSave
 * or when the window is closed. resetToDefaults writes the empty preset lists first, clears the
 * language only after both lists are written, and leaves the settings to the usual debounced save.
 */
#include "home/edit_transactions.h"
#include "home/meter_picker.h"
#include "home/preset_panel.h"
#include "home/volume_panel.h"
#include "home_rig.h"

#include <QTest>

using namespace pv;
using namespace pv::test;
using namespace std::chrono_literals;

namespace {

// Keys written by one save of all settings.

void nonDefaults(MemoryStore& s) {
    s.setInt("bpm", 200);
    s.setString("timeSignature", "sixEight");
    s.setString("subdivision", "eighth");
    s.setBool("swingEnabled", true);
    s.setString("beatLevels", "[3,0,0,2,0,0]");
    s.setBool("flashEnabled", true);
    s.setBool("countInEnabled", false);
    s.setDouble("masterVolume", 0.3);
    s.setString("soundAccent", "wood");
    s.setBool("alwaysOnTop", true);
    // A filled first preset slot lets resetToDefaults show that it empties the stored preset
    // lists.
    s.setStringList("metroPresets", {R"({"bpm":90})", "", "", "", ""});
}

} // namespace

class TestHomeSettings : public QObject {
    Q_OBJECT
private slots:
    void defaultsUntilSettingsArrive() {
        // With init false the constructor skips initState, so the seeded store has not been read
        // yet.
        HomeRig r(nonDefaults, /*init=*/false);
        QVERIFY(!r.home.settingsLoaded());
        QCOMPARE(r.home.bpm(), 120);
        QCOMPARE(r.home.timeSignature(), TimeSignature::fourFour);
        QCOMPARE(r.home.subdivision(), Subdivision::quarter);
        QCOMPARE(r.home.beatLevels(), QList<int>({3, 1, 2, 1}));
        QCOMPARE(r.transport.currentBeat(), -1);
        QVERIFY(!r.home.running());

        r.home.initState();
        QVERIFY(r.home.settingsLoaded());
        QCOMPARE(r.home.bpm(), 200);
        QCOMPARE(r.home.timeSignature(), TimeSignature::sixEight);
        QCOMPARE(r.home.beatLevels(), QList<int>({3, 0, 0, 2, 0, 0}));
        QCOMPARE(r.audio.globalVolume, 0.3);
        // The always-on-top call comes from the seeded true value; the close guard is switched on
        // last.
        QCOMPARE(r.window.calls, QStringList({"alwaysOnTop on", "addListener", "preventClose on"}));
        QCOMPARE(r.window.listeners, QList<WindowListener*>{r.home.windowModes()});

        // Loading starts no sound and saves nothing.
        r.time.advance(5s);
        QVERIFY(r.audio.log.isEmpty());
        QVERIFY(r.store.written.isEmpty());
        QVERIFY(!r.home.running());
    }

    void changesAreSavedAfterAPause_data() {
        QTest::addColumn<QList<int>>("changesAt");
        QTest::addColumn<QList<int>>("savesAt");
        // The save lands 400 ms after the last change: changes at 0 and 300 save once at 700, and
        // a burst ending at 399 saves at 799.
        QTest::addRow("one change") << QList<int>{0} << QList<int>{400};
        QTest::addRow("two changes 300 ms apart") << QList<int>{0, 300} << QList<int>{700};
        QTest::addRow("a burst") << QList<int>{0, 50, 100, 150, 399} << QList<int>{799};
        // At 500 ms apart the first save (at 400) has already run before the second change, so
        // there are two saves.
        QTest::addRow("two changes 500 ms apart") << QList<int>{0, 500} << QList<int>{400, 900};
    }
    void changesAreSavedAfterAPause() {
        QFETCH(QList<int>, changesAt);
        QFETCH(QList<int>, savesAt);
        HomeRig r;
        QList<int> saves;
        int next = 0;
        // Stepping 1 ms at a time until 2 s past the last change records each save to the
        // millisecond and would show any late extra save.
        for (int ms = 0; ms <= changesAt.last() + 2000; ++ms) {
            if (next < changesAt.size() && changesAt[next] == ms)
                r.transport.setBpm(121 + next++);
            const qsizetype before = r.store.written.size();
            r.time.advance(1ms);
            if (r.store.written.size() != before) {
                QCOMPARE(r.store.written.size() - before, keysPerSave());
                // The write happened during the step from ms to ms + 1, so the save time is the
                // step's end.
                saves << ms + 1;
            }
        }
        QCOMPARE(saves, savesAt);
        QCOMPARE(r.store.getInt("bpm"), 120 + changesAt.size());
    }

    void flushSaveWritesAPendingSaveAtOnce_data() {
        QTest::addColumn<bool>("changed");
        QTest::addRow("change pending") << true;
        QTest::addRow("nothing pending") << false;
    }
    void flushSaveWritesAPendingSaveAtOnce() {
        QFETCH(bool, changed);
        HomeRig r;
        if (changed)
            r.transport.setBpm(140);
        Completion flushed = r.home.flushSave();
        QVERIFY(flushed.isDone() && !flushed.failed());
        QCOMPARE(r.store.written.size(), changed ? keysPerSave() : 0);
        QVERIFY(!r.home.savePending());
        // A further 2 s shows that the flush left no debounced save behind.
        r.time.advance(2s);
        QCOMPARE(r.store.written.size(), changed ? keysPerSave() : 0);
        if (changed)
            QCOMPARE(r.store.getInt("bpm"), 140);
    }

    // Closing must not lose the last change, must not leave a second save behind, and a
    // failing or slow disk must neither keep the window open nor close it before the
    // writes have finished.
    void closeStoresEverythingThenCloses_data() {
        QTest::addColumn<QString>("failKey");
        QTest::addColumn<bool>("slowDisk");
        QTest::addRow("save succeeds") << QString() << false;
        QTest::addRow("slow disk") << QString() << true;
        QTest::addRow("first write fails") << "bpm" << false;
        QTest::addRow("last write fails") << "alwaysOnTop" << false;
    }
    void closeStoresEverythingThenCloses() {
        QFETCH(QString, failKey);
        QFETCH(bool, slowDisk);
        HomeRig r;
        r.store.failKey = failKey;
        // With holdWrites each write stays pending until completeNext finishes it, one key at a
        // time.
        r.store.holdWrites = slowDisk;
        r.transport.setBpm(150);
        // 100 ms is below the 400 ms pause, so the change is still unsaved when the close is
        // requested.
        r.time.advance(100ms);
        r.window.requestClose();
        if (slowDisk) {
            // The window stays open until the last key of the close save has completed.
            for (int i = 0; i < keysPerSave(); ++i) {
                QVERIFY(!r.window.closed);
                QVERIFY(r.store.completeNext());
            }
            QCOMPARE(r.store.written.size(), keysPerSave());
        }
        QVERIFY(r.window.closed);
        // The close guard is switched off just before the close, and the close happens only once
        // even when a write fails.
        QCOMPARE(r.window.calls.mid(r.window.calls.size() - 2),
                 QStringList({"preventClose off", "close"}));
        QCOMPARE(r.window.count("close"), 1);
        // A failing write may leave the tempo unstored, so it is only checked when every write
        // succeeds.
        if (failKey.isEmpty())
            QCOMPARE(r.store.getInt("bpm"), 150);
        const qsizetype written = r.store.written.size();
        r.time.advance(2s);
        QCOMPARE(r.store.written.size(), written);
    }

    void resetToDefaults_data() {
        QTest::addColumn<bool>("slowDisk");
        QTest::addRow("immediate writes") << false;
        QTest::addRow("slow disk") << true;
    }
    void resetToDefaults() {
        QFETCH(bool, slowDisk);
        HomeRig r(nonDefaults);
        QCOMPARE(r.home.engine().masterVolume(), 0.3);
        r.store.holdWrites = slowDisk;
        // Swing switched on over triplets remembers them for when it goes off again.
        r.home.meter()->toggleSwing(false);
        r.home.applySettings([](HomeSettings& s) { s.subdivision = Subdivision::triplet; });
        r.home.meter()->toggleSwing(true);
        QCOMPARE(r.home.swingRestoreSubdivision(), Subdivision::triplet);
        r.home.resetToDefaults();
        QCOMPARE(r.home.swingRestoreSubdivision(), std::nullopt);
        QCOMPARE(r.home.settings(), defaultHomeSettings());
        QCOMPARE(r.home.bpm(), 120);
        QCOMPARE(r.home.beatLevels(), QList<int>({3, 1, 2, 1}));
        QCOMPARE(r.home.engine().masterVolume(), 1.0);
        QCOMPARE(r.audio.globalVolume, 1.0);
        // The seeded always-on-top is switched off by the reset.
        QCOMPARE(r.window.calls.last(), "alwaysOnTop off");
        if (slowDisk) {
            // The language is cleared only once the preset lists are written.
            QVERIFY(r.store.completeNext());
            QCOMPARE(r.localeClears, 0);
            QVERIFY(r.store.completeNext());
        }
        QCOMPARE(r.store.written, QStringList({"metroPresets", "trainerPresets"}));
        QCOMPARE(r.localeClears, 1);
        // Both preset lists were written when the language was cleared.
        QCOMPARE(r.writtenWhenLocaleCleared, 2);
        const QStringList emptySlots(presetSlotCount, QString());
        QCOMPARE(r.store.getStringList("metroPresets"), emptySlots);
        QCOMPARE(r.store.getStringList("trainerPresets"), emptySlots);

        // The settings themselves follow with the usual debounced save.
        r.store.holdWrites = false;
        // The 400 ms pause lets the debounced settings save run after the two preset lists.
        r.time.advance(400ms);
        QCOMPARE(r.store.written.size(), 2 + keysPerSave());
        QCOMPARE(loadHomeSettings(r.store), defaultHomeSettings());
    }

    // A playing metronome takes the defaults into its sound after the restart delay, from
    // the next beat of the old pulse (at most one old beat beyond what is queued).
    void resetWhilePlayingRestartsTheVoice() {
        HomeRig r(nonDefaults);
        r.start();
        QCOMPARE(r.loopStarts(), 1);
        r.home.resetToDefaults();
        // The voice is reloaded 150 ms after the reset, not a millisecond earlier.
        r.time.advance(149ms);
        QCOMPARE(r.loads(), 1);
        r.time.advance(1ms);
        QCOMPARE(r.loads(), 2);
        // 3.5 s is long enough for the old queued sound to play out and the new measure loop to
        // begin.
        r.time.advance(3500ms);
        QCOMPARE(r.loopStarts(), 2);
        QCOMPARE(r.playingWav(), ClickSynth::buildMeasureWav(r.home.measureSound()));
        QCOMPARE(r.home.measureSound().bpm, 120);
    }
};

QTEST_GUILESS_MAIN(TestHomeSettings)
#include "test_home_settings.moc"
