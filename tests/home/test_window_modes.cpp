// The window around the home screen on virtual time, against a window manager and a wake
// lock that record: the pin, the mini window there and back, the wake lock over playback,
// the close with editors open and writes under way, and the keys of both bodies.
#include "home/edit_transactions.h"
#include "home/meter_picker.h"
#include "home/preset_panel.h"
#include "home/volume_panel.h"
#include "home/mini_window.h"
#include "l10n/app_localizations.h"
#include "home/practice_session.h"
#include "home/practice_setup.h"
#include "home_rig.h"
#include "tuner/tuner_page.h"

#include <QScopeGuard>
#include <QTranslator>
#include <QSignalSpy>
#include <QTest>

using namespace pv;
using namespace pv::test;
using namespace std::chrono_literals;

namespace {


void pinned(MemoryStore& s) {
    noCountIn(s);
    s.setBool("alwaysOnTop", true);
}

// Puts the screen into a playback state: idle, metronome, trainer or paused (a trainer).
void enterState(HomeRig& r, const QString& state) {
    if (state == "metronome")
        r.transport.startMetronome();
    else if (state == "trainer" || state == "paused")
        r.home.trainer()->startPractice();
    r.time.runDue();
    if (state == "paused") {
        r.home.trainer()->togglePause();
        r.time.runDue();
    }
}

QString stateOf(const HomeRig& r) {
    if (!r.home.running())
        return "idle";
    if (!r.home.trainer()->planActive())
        return "metronome";
    return r.home.paused() ? "paused" : "trainer";
}

} // namespace

class TestWindowModes : public QObject {
    Q_OBJECT
private slots:
    // The mini window takes the window's outer top-left and stays on top whatever the pin
    // says; the normal window comes back where it was before, however far the mini window
    // was dragged, and pinned as stored. Each way is taken once however often it is asked.
    void miniWindowThereAndBack_data() {
        QTest::addColumn<bool>("pin");
        QTest::addColumn<bool>("dragged");
        QTest::addRow("unpinned") << false << false;
        QTest::addRow("pinned") << true << false;
        QTest::addRow("unpinned, mini window dragged") << false << true;
    }
    void miniWindowThereAndBack() {
        QFETCH(bool, pin);
        QFETCH(bool, dragged);
        HomeRig r(pin ? pinned : noCountIn);
        WindowModes& modes = *r.home.windowModes();
        r.window.calls.clear();

        modes.enterMini();
        modes.enterMini();
        QVERIFY(modes.miniMode());
        QCOMPARE(r.window.calls,
                 QStringList({"frameless", "size 360x150", "position 100,100", "alwaysOnTop on"}));
        QCOMPARE(modes.positionBeforeMini(), QPoint(100, 100));
        r.window.calls.clear();
        if (dragged) {
            modes.startDrag();
            r.window.topLeft = {700, 20}; // where the pointer took it
        }

        modes.exitMini();
        modes.exitMini();
        QVERIFY(!modes.miniMode());
        QStringList back{"titleBar", "size 640x780", "position 100,100",
                         pin ? "alwaysOnTop on" : "alwaysOnTop off"};
        if (dragged)
            back.prepend("drag");
        QCOMPARE(r.window.calls, back);
        QCOMPARE(r.window.topLeft, QPoint(100, 100));
        QCOMPARE(modes.positionBeforeMini(), std::nullopt);
        // The normal window is not dragged by its body.
        r.window.calls.clear();
        modes.startDrag();
        QVERIFY(r.window.calls.isEmpty());
    }

    // The pin is stored and told to the window manager at once. While the mini window is
    // shown, nothing takes its always-on-top away (a reset puts the pin off); the stored pin
    // applies when it is left.
    void thePinIsStoredAndWaitsForTheNormalWindow() {
        HomeRig r(noCountIn);
        WindowModes& modes = *r.home.windowModes();
        modes.toggleAlwaysOnTop();
        QCOMPARE(r.window.calls.last(), "alwaysOnTop on");
        QVERIFY(r.home.alwaysOnTop());
        r.time.advance(400ms);
        QCOMPARE(r.store.getBool("alwaysOnTop"), true);

        modes.enterMini();
        r.window.calls.clear();
        r.home.resetToDefaults();
        r.time.runDue();
        QVERIFY(!r.home.alwaysOnTop());
        QVERIFY(!r.window.calls.contains("alwaysOnTop off"));
        modes.exitMini();
        QCOMPARE(r.window.calls.last(), "alwaysOnTop off");
    }

    // The wake lock is on exactly while sound plays: each start is paired with one release,
    // a pause releases it, and the lock held when the window closes goes with the screen.
    void wakeLockFollowsPlayback_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("lock");
        QTest::addRow("metronome start, stop")
            << QStringList{"metronome", "space"} << QStringList{"on", "off"};
        QTest::addRow("trainer start, pause, resume, Esc")
            << QStringList{"trainer", "space", "space", "esc"}
            << QStringList{"on", "off", "on", "off"};
        QTest::addRow("close while the metronome plays")
            << QStringList{"metronome", "close"} << QStringList{"on", "off"};
        QTest::addRow("close while the trainer is paused")
            << QStringList{"trainer", "space", "close"} << QStringList{"on", "off"};
        QTest::addRow("nothing played, close") << QStringList{"close"} << QStringList{};
    }
    void wakeLockFollowsPlayback() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, lock);
        HomeRig r(noCountIn);
        for (const QString& step : steps) {
            if (step == "metronome" || step == "trainer")
                enterState(r, step);
            else if (step == "space")
                r.home.handleKey(Qt::Key_Space, Qt::NoModifier);
            else if (step == "esc")
                r.home.handleKey(Qt::Key_Escape, Qt::NoModifier);
            else if (step == "close") {
                r.window.requestClose();
                QVERIFY(r.window.closed);
                r.home.dispose(); // the program ends with the window
            }
            r.time.runDue();
            QCOMPARE(r.wakeLock.isEnabled(), r.home.playing() && !r.home.disposed());
        }
        QCOMPARE(r.wakeLock.log, lock);
    }

    // Closing the window is no OK: the meter picker and the range picker, which undo every
    // other close, put their values back before the close stores everything; the pop-up
    // panels keep what was changed in them, as on any close but Esc.
    void closeWithAnEditorOpen_data() {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<bool>("kept");
        QTest::addRow("meter picker undone") << "meter" << false;
        QTest::addRow("range picker undone") << "practiceRange" << false;
        QTest::addRow("volume panel kept") << "volume" << true;
        QTest::addRow("preset panel kept") << "presets" << true;
    }
    void closeWithAnEditorOpen() {
        QFETCH(QString, editor);
        QFETCH(bool, kept);
        HomeRig r(noCountIn);
        EditTransactions& edits = *r.home.edits();
        VolumePanelState& volume = *r.home.volume();
        MeterPickerState& meter = *r.home.meter();
        PresetPanelState& presets = *r.home.presets();
        const HomeSettings before = r.home.settings();
        edits.beginEdit(editor, kept);
        if (editor == "meter") {
            meter.chooseTimeSignature(11); // 6/8
        } else if (editor == "practiceRange") {
            r.home.updateSetting([](HomeSettings& s) { s.practiceRange = {80, 160}; });
        } else if (editor == "volume") {
            volume.setMasterVolume(0.3);
        } else {
            presets.savePreset(false, 2);
        }
        r.time.advance(100ms);
        const HomeSettings changed = r.home.settings();
        QVERIFY(changed != before);

        r.window.requestClose();
        r.time.runDue();
        QVERIFY(r.window.closed);
        QVERIFY(edits.openEditors().isEmpty());
        QCOMPARE(loadHomeSettings(r.store), kept ? changed : before);
        QCOMPARE(r.home.settings(), kept ? changed : before);
        QCOMPARE(r.window.count("close"), 1);
    }

    // Writes under way when the close is asked for (a preset, the language, the tuner's
    // selection) land before anything else is written, and the window stays open until the
    // close's own save has landed too. A second close request meanwhile changes nothing.
    void closeWaitsForWritesUnderWay_data() {
        QTest::addColumn<QString>("write");
        QTest::addRow("preset") << "preset";
        QTest::addRow("language") << "language";
        QTest::addRow("tuner selection") << "tuner";
    }
    void closeWaitsForWritesUnderWay() {
        QFETCH(QString, write);
        HomeRig r(noCountIn);
        if (write == "tuner") {
            r.home.tuner()->open();
            r.time.runDue();
            QVERIFY(r.home.tuner()->page());
        }
        r.home.edits()->beginEdit("meter", false);
        r.home.meter()->chooseTimeSignature(11);
        r.store.holdWrites = true;
        if (write == "preset")
            r.home.presets()->savePreset(false, 0);
        else if (write == "language")
            r.store.setString("localeOverride", "de");
        else
            r.home.tuner()->page()->selectInstrument(1);
        r.time.runDue();
        const qsizetype underWay = r.store.written.size();
        QVERIFY(r.store.pendingWrites() > 0);

        r.window.requestClose();
        r.window.requestClose();
        r.time.runDue();
        QCOMPARE(r.store.written.size(), underWay); // nothing more until they have landed
        while (!r.window.closed) {
            QVERIFY(r.store.completeNext());
            r.time.runDue();
        }
        QCOMPARE(r.store.pendingWrites(), 0);
        // After the writes under way: the picker's restore (presets, settings), then the
        // close's save, once.
        const qsizetype tail = 2 + 2 * keysPerSave();
        QVERIFY(r.store.written.size() >= underWay + tail);
        const QStringList last = r.store.written.mid(r.store.written.size() - tail);
        QCOMPARE(last.first(), "metroPresets");
        QCOMPARE(last.count("bpm"), 2);
        QCOMPARE(r.store.written.count("bpm"), 2);
        for (const QString& key : last)
            QVERIFY2(!key.startsWith("tuner") && key != "localeOverride", qPrintable(key));
        QCOMPARE(r.store.getString("timeSignature"), "fourFour");
        QCOMPARE(r.window.count("close"), 1);
    }

    // Space, Esc and the arrows act alike in both bodies; in the mini window "the tab" is
    // the one selected when it was entered. Every key of the map counts as activity; a
    // modifier other than Num Lock's keypad flag makes a key none of the map's.
    void keyMapOfBothBodies_data() {
        QTest::addColumn<bool>("mini");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("handled");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("bpmChange");
        const int none = Qt::NoModifier;
        const int space = Qt::Key_Space, esc = Qt::Key_Escape, up = Qt::Key_Up, down = Qt::Key_Down;
        struct Row {
            const char* name;
            int tab;
            const char* state;
            int key;
            int modifiers;
            bool handled;
            const char* after;
            int bpmChange;
        };
        const Row rows[] = {
            {"Space on Fixed Tempo starts the metronome", 0, "idle", space, none, true, "metronome",
             0},
            {"Space on Tempo Trainer starts the trainer", 1, "idle", space, none, true, "trainer",
             0},
            {"Space stops the metronome", 0, "metronome", space, none, true, "idle", 0},
            {"Space pauses the trainer", 1, "trainer", space, none, true, "paused", 0},
            {"Space resumes the trainer", 1, "paused", space, none, true, "trainer", 0},
            {"Esc stops the metronome", 0, "metronome", esc, none, true, "idle", 0},
            {"Esc ends a paused trainer", 1, "paused", esc, none, true, "idle", 0},
            {"Esc with nothing playing", 0, "idle", esc, none, true, "idle", 0},
            {"Up on Fixed Tempo", 0, "idle", up, none, true, "idle", 1},
            {"Down while the metronome plays", 0, "metronome", down, none, true, "metronome", -1},
            {"Up on Tempo Trainer", 1, "idle", up, none, true, "idle", 0},
            {"Down during training", 1, "trainer", down, none, true, "trainer", 0},
            {"keypad Up with Num Lock", 0, "idle", up, int(Qt::KeypadModifier), true, "idle", 1},
            {"Shift+Space", 0, "idle", space, int(Qt::ShiftModifier), false, "idle", 0},
            {"Ctrl+Up", 0, "idle", up, int(Qt::ControlModifier), false, "idle", 0},
            {"Alt+Esc while playing", 0, "metronome", esc, int(Qt::AltModifier), false, "metronome",
             0},
            {"Meta+Down", 0, "idle", down, int(Qt::MetaModifier), false, "idle", 0},
            {"another key", 0, "idle", int(Qt::Key_A), none, false, "idle", 0},
        };
        for (bool mini : {false, true})
            for (const Row& row : rows)
                QTest::addRow("%s: %s", mini ? "mini" : "normal", row.name)
                    << mini << row.tab << QString(row.state) << row.key << row.modifiers
                    << row.handled << QString(row.after) << row.bpmChange;
    }
    void keyMapOfBothBodies() {
        QFETCH(bool, mini);
        QFETCH(int, tab);
        QFETCH(QString, state);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, handled);
        QFETCH(QString, after);
        QFETCH(int, bpmChange);
        HomeRig r(noCountIn);
        r.home.tabs()->requestTabChange(tab);
        if (mini)
            r.home.windowModes()->enterMini();
        enterState(r, state);
        r.time.advance(52s); // between two ticks of the practice clock, before its first save
        const QDateTime pressed = r.time.now();
        const int bpm = r.home.bpm();

        // Key repeat arrives as repeated presses: an arrow held acts on every one.
        const bool arrow = key == Qt::Key_Up || key == Qt::Key_Down;
        const int presses = arrow ? 3 : 1;
        for (int i = 0; i < presses; ++i)
            QCOMPARE(r.home.handleKey(key, modifiers), handled);
        r.time.runDue();
        QCOMPARE(stateOf(r), after);
        if (arrow)
            QCOMPARE(r.home.bpm(), bpm + presses * bpmChange);
        const auto activity = r.home.session()->liveClock()->lastActivity();
        QCOMPARE(activity == pressed, handled);
    }

    // The tab selected when the mini window was entered stays the keys' and the play
    // button's tab, even if the tab changes underneath.
    void theMiniWindowKeepsTheTabItWasEnteredFrom() {
        HomeRig r(noCountIn);
        r.home.windowModes()->enterMini();
        r.home.tabs()->requestTabChange(1);
        r.home.handleKey(Qt::Key_Up, Qt::NoModifier);
        QCOMPARE(r.home.bpm(), 121);
        r.home.windowModes()->mini()->play();
        r.time.runDue();
        QCOMPARE(stateOf(r), "metronome");
        r.home.handleKey(Qt::Key_Space, Qt::NoModifier);
        r.time.runDue();
        r.home.windowModes()->exitMini();
        r.home.handleKey(Qt::Key_Space, Qt::NoModifier);
        r.time.runDue();
        QCOMPARE(stateOf(r), "trainer");
    }

    // The mini window's top line and buttons through a whole trainer run: the caption
    // (paused, count-in, holding the final tempo, the stage with its measures), the play
    // button's icon, the stop button beside it while a plan runs, and no tap during a toggle.
    void miniCaptionAndButtonsThroughARun() {
        HomeRig r([](MemoryStore& s) {
            s.setInt("practiceMinutes", 1);
            s.setInt("practiceStartBpm", 60);
            s.setInt("practiceEndBpm", 70);
        });
        const auto english = AppLocalizations::load(QStringLiteral("en"));
        QVERIFY(english);
        QCoreApplication::installTranslator(english->translator());
        const auto removeTranslator = qScopeGuard(
            [&] { QCoreApplication::removeTranslator(english->translator()); });
        MiniWindow& mini = *r.home.windowModes()->mini();
        TrainerRun& trainer = *r.home.trainer();
        const auto shows = [&](const QString& caption, const char* icon, bool stop) {
            if (trainer.compactStatusText() == caption && mini.playIcon() == icon &&
                mini.showStop() == stop)
                return true;
            qWarning() << trainer.compactStatusText() << mini.playIcon() << mini.showStop();
            return false;
        };
        QVERIFY(shows("", "play", false));
        QVERIFY(mini.playEnabled());
        r.home.tabs()->requestTabChange(1);
        r.home.windowModes()->enterMini();

        mini.play();
        r.time.runDue();
        // The stage's line as the trainer view shows it, with the measures after it.
        const QString stage = QStringLiteral("Stage 1/%1 · %2 left")
                                  .arg(trainer.stageCount())
                                  .arg(PracticeSetup::formatSeconds(trainer.remainingSeconds()));
        QCOMPARE(trainer.statusText(), stage);
        QCOMPARE(trainer.measureText(), QStringLiteral("%1 / %1").arg(trainer.stageMeasures()));
        QVERIFY(shows(stage + QStringLiteral(" · %1/%1").arg(trainer.stageMeasures()), "pause",
                      true));
        mini.play();
        QVERIFY(!mini.playEnabled()); // the pause is being carried out
        r.time.runDue();
        QVERIFY(shows("Paused · press resume to start a new measure", "play", true));
        QVERIFY(mini.playEnabled());
        r.home.handleKey(Qt::Key_Space, Qt::NoModifier); // resumes with a count-in
        r.time.runDue();
        QVERIFY(shows(english->translator()->translate(nullptr, "practiceCountInBanner"),
                      "pause", true));
        QCOMPARE(trainer.measureText(), QString());
        r.time.advance(90s);
        r.ticker.frame();
        QVERIFY(shows(english->translator()->translate(nullptr, "practiceSustainStatus"),
                      "pause", true));
        mini.stop();
        r.time.runDue();
        QVERIFY(shows("", "play", false));

        r.home.windowModes()->exitMini();
        r.home.tabs()->requestTabChange(0);
        r.home.windowModes()->enterMini();
        mini.play();
        r.time.runDue();
        QVERIFY(shows("", "stop", false));
    }

    // The wheel over the main line: up raises the tempo by one, down lowers it; a scroll
    // without vertical movement and any scroll during a trainer run leave it.
    void miniWheel_data() {
        QTest::addColumn<bool>("plan");
        QTest::addColumn<double>("scrollDeltaY");
        QTest::addColumn<int>("change");
        QTest::addRow("up") << false << -120.0 << 1;
        QTest::addRow("down") << false << 120.0 << -1;
        QTest::addRow("a small touchpad step down") << false << 2.0 << -1;
        QTest::addRow("sideways") << false << 0.0 << 0;
        QTest::addRow("up during training") << true << -120.0 << 0;
    }
    void miniWheel() {
        QFETCH(bool, plan);
        QFETCH(double, scrollDeltaY);
        QFETCH(int, change);
        HomeRig r(noCountIn);
        r.home.windowModes()->enterMini();
        if (plan)
            enterState(r, "trainer");
        const int bpm = r.home.bpm();
        r.home.windowModes()->mini()->wheel(scrollDeltaY);
        QCOMPARE(r.home.bpm(), bpm + change);
    }

    // Today's practice time: 0:00 until the practice clock exists, then the clock's seconds
    // for today in hours and minutes, following its ticks.
    void miniShowsTodaysPractice() {
        HomeRig r(
            [](MemoryStore& s) {
                noCountIn(s);
                s.setBool("flashEnabled", false);
            },
            /*init=*/false);
        QCOMPARE(r.home.session()->todayText(), "0:00");
        r.home.initState();
        r.start();
        QSignalSpy changed(r.home.session(), &PracticeSession::sessionChanged);
        r.time.advance(120s);
        QCOMPARE(r.home.session()->todayText(), "0:02");
        QVERIFY(changed.count() >= 8);
    }
};

QTEST_GUILESS_MAIN(TestWindowModes)
#include "test_window_modes.moc"
