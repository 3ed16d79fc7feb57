// The trainer's views in a real (offscreen) window over the home state on virtual time: the
// range picker's wheels, fields and ways of closing, the settings summary, the running
// trainer's lines, and the temporary tab switch.
#include "home/edit_transactions.h"
#include "home/meter_picker.h"
#include "home/preset_panel.h"
#include "home/volume_panel.h"
#include "home/home_rig.h"
#include "home/practice_setup.h"
#include "home/user_questions.h"
#include "main_window.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <QtQml/QQmlExtensionPlugin>
#include <functional>

Q_IMPORT_QML_PLUGIN(PulvanoPlugin)
Q_IMPORT_QML_PLUGIN(Pulvano_WidgetsPlugin)

using namespace pv;
using namespace pv::test;
using namespace std::chrono_literals;

namespace {

// The English table, while it lives.
struct English {
    QTranslator table;
    English() {
        if (table.load(QStringLiteral(":/i18n/pulvano_en.qm")))
            QCoreApplication::installTranslator(&table);
    }
    ~English() { QCoreApplication::removeTranslator(&table); }
};

// One view of the trainer over a home on virtual time, in English. `prepare` sets the home
// up before the view first reads it.
struct Screen {
    HomeRig rig;
    PracticeSetup& setup = *rig.home.practiceSetup();
    English english;
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QObject> view;

    explicit Screen(const QString& file, int width = 640,
                    const std::function<void(HomeRig&)>& prepare = {}) {
        if (prepare)
            prepare(rig);
        engine.addImportPath(QStringLiteral("qrc:/"));
        window.resize(width, 780);
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Pulvano/") + file));
        if (!component.isReady()) {
            qWarning() << component.errors();
            return;
        }
        view.reset(component.createWithInitialProperties(
            {{QStringLiteral("home"), QVariant::fromValue(&rig.home)},
             {QStringLiteral("setup"), QVariant::fromValue(&setup)},
             {QStringLiteral("edits"), QVariant::fromValue(rig.home.edits())}}));
        if (!view)
            qWarning() << component.errors();
        if (auto* item = qobject_cast<QQuickItem*>(view.get())) {
            item->setParentItem(window.contentItem());
            item->setWidth(width);
        } else if (view) {
            view->setProperty("parent", QVariant::fromValue(window.contentItem()));
        }
        window.show();
    }

    QQuickItem* item(const char* name) const {
        return view->findChild<QQuickItem*>(QLatin1String(name));
    }
    QString text(const char* name) const { return item(name)->property("text").toString(); }
    QPoint centreOf(QQuickItem* i) const {
        return i->mapToScene(QPointF(i->width() / 2, i->height() / 2)).toPoint();
    }
    void click(QQuickItem* i) { QTest::mouseClick(&window, Qt::LeftButton, {}, centreOf(i)); }
};

void typeText(Screen& s, const QString& text) {
    for (const QChar c : text)
        QTest::keyClick(&s.window, c.toLatin1());
}

// The range picker, played by a script of steps separated by blanks:
//   wheel:start:150  the user turns the start (or end) wheel to 150
//   edit:end:90      click the field, select all, type 90 (an empty value clears it)
//   type:1234        type into the focused field
//   key:Return, key:Enter (keypad), key:Escape
//   ok               click OK
//   tapSheet         press on the sheet's header
//   tapOutside       press above the sheet
//   minutes:20       change another setting while the sheet is open
void play(Screen& s, const QString& script) {
    QObject* sheet = s.view.get();
    for (const QString& step : script.split(' ', Qt::SkipEmptyParts)) {
        const QStringList part = step.split(':');
        if (part[0] == "wheel") {
            QQuickItem* wheel = s.item(part[1] == "start" ? "startWheel" : "endWheel");
            QMetaObject::invokeMethod(wheel, "chosen", Q_ARG(int, part[2].toInt() - 20));
        } else if (part[0] == "edit") {
            s.click(s.item(part[1] == "start" ? "startField" : "endField"));
            QTest::keyClick(&s.window, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(&s.window, Qt::Key_Backspace);
            typeText(s, part[2]);
        } else if (part[0] == "type") {
            typeText(s, part[1]);
        } else if (part[0] == "key") {
            if (part[1] == "Return")
                QTest::keyClick(&s.window, Qt::Key_Return);
            else if (part[1] == "Enter")
                QTest::keyClick(&s.window, Qt::Key_Enter, Qt::KeypadModifier);
            else
                QTest::keyClick(&s.window, Qt::Key_Escape);
        } else if (part[0] == "ok") {
            s.click(s.item("rangeOk"));
        } else if (part[0] == "tapSheet") {
            const int top = int(sheet->property("y").toReal());
            QTest::mouseClick(&s.window, Qt::LeftButton, {}, QPoint(40, top + 28));
        } else if (part[0] == "tapOutside") {
            QTest::mouseClick(&s.window, Qt::LeftButton, {}, QPoint(320, 40));
        } else if (part[0] == "minutes") {
            s.setup.setPracticeMinutes(part[1].toInt());
        } else {
            qFatal("unknown step %s", qPrintable(step));
        }
    }
}

} // namespace

class TestTrainerViews : public QObject {
    Q_OBJECT
private slots:
    // From 60..120 and 5 minutes. Open: what the fields show and which one keeps the
    // focus. Closed: confirmed closes keep and write at once, every other close puts back the
    // settings from before opening; either way the sheet closes exactly once.
    void rangePicker_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<bool>("open");
        QTest::addColumn<QString>("startText");
        QTest::addColumn<QString>("endText");
        QTest::addColumn<QString>("focused");
        QTest::addRow("start wheel above the target pushes it")
            << "wheel:start:150" << 150 << 150 << 5 << true << "150"
            << "150"
            << "";
        QTest::addRow("target wheel below the start pulls it")
            << "wheel:end:40" << 40 << 40 << 5 << true << "40"
            << "40"
            << "";
        QTest::addRow("start wheel below the target")
            << "wheel:start:90" << 90 << 120 << 5 << true << "90"
            << "120"
            << "";
        QTest::addRow("typed 5 and Enter: clamped to 20, kept")
            << "edit:start:5 key:Return" << 20 << 120 << 5 << false << ""
            << ""
            << "";
        QTest::addRow("typed 999 and keypad Enter: clamped to 400, kept")
            << "edit:end:999 key:Enter" << 60 << 400 << 5 << false << ""
            << ""
            << "";
        QTest::addRow("a fourth digit cannot be typed")
            << "edit:start:12 type:34" << 60 << 120 << 5 << true << "123"
            << "120"
            << "start";
        QTest::addRow("Enter on an emptied field applies nothing, keeps")
            << "wheel:end:200 edit:start: key:Return" << 60 << 200 << 5 << false << ""
            << ""
            << "";
        QTest::addRow("a tap in the sheet applies the field and leaves it")
            << "edit:end:90 tapSheet" << 60 << 90 << 5 << true << "60"
            << "90"
            << "";
        QTest::addRow("a field left empty shows the range again")
            << "edit:start: tapSheet" << 60 << 120 << 5 << true << "60"
            << "120"
            << "";
        QTest::addRow("typed 5 then a tap shows what applies")
            << "edit:start:5 tapSheet" << 20 << 120 << 5 << true << "20"
            << "120"
            << "";
        QTest::addRow("the field being typed in is not overwritten")
            << "edit:start:7 wheel:end:40" << 40 << 40 << 5 << true << "7"
            << "40"
            << "start";
        QTest::addRow("Esc restores the range and every other setting")
            << "wheel:start:150 minutes:20 key:Escape" << 60 << 120 << 5 << false << ""
            << ""
            << "";
        QTest::addRow("Esc while typing restores")
            << "edit:end:300 key:Escape" << 60 << 120 << 5 << false << ""
            << ""
            << "";
        QTest::addRow("OK keeps") << "wheel:end:200 minutes:20 ok" << 60 << 200 << 20 << false << ""
                                  << ""
                                  << "";
        QTest::addRow("OK applies the field being typed in")
            << "edit:start:100 ok" << 100 << 120 << 5 << false << ""
            << ""
            << "";
        QTest::addRow("a tap outside the sheet restores")
            << "wheel:end:200 tapOutside" << 60 << 120 << 5 << false << ""
            << ""
            << "";
    }
    void rangePicker() {
        QFETCH(QString, script);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(int, minutes);
        QFETCH(bool, open);
        Screen s(QStringLiteral("trainer/RangePicker.qml"));
        QVERIFY(s.view);
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        QObject* sheet = s.view.get();
        QSignalSpy closed(sheet, SIGNAL(closed()));
        QMetaObject::invokeMethod(sheet, "open");
        QTRY_VERIFY(sheet->property("opened").toBool());
        QCOMPARE(s.item("startWheel")->property("currentIndex").toInt(), 40);
        QCOMPARE(s.item("endWheel")->property("currentIndex").toInt(), 100);
        QCOMPARE(s.text("startField"), "60");

        play(s, script);
        if (!open)
            QTRY_VERIFY(!sheet->property("visible").toBool());
        QCOMPARE(s.setup.practiceStart(), start);
        QCOMPARE(s.setup.practiceEnd(), end);
        QCOMPARE(s.setup.practiceMinutes(), minutes);
        if (open) {
            QVERIFY(sheet->property("opened").toBool());
            QTEST(s.text("startField"), "startText");
            QTEST(s.text("endField"), "endText");
            QFETCH(QString, focused);
            QCOMPARE(s.item("startField")->hasActiveFocus(), focused == "start");
            QCOMPARE(s.item("endField")->hasActiveFocus(), focused == "end");
            // The wheels show the range, whoever moved it.
            QCOMPARE(s.item("startWheel")->property("currentIndex").toInt(), start - 20);
            QCOMPARE(s.item("endWheel")->property("currentIndex").toInt(), end - 20);
            return;
        }
        QCOMPARE(closed.count(), 1);
        QVERIFY(s.rig.home.edits()->openEditors().isEmpty());
        // What the screen shows is in the store at once.
        QVERIFY(!s.rig.home.savePending());
        QCOMPARE(s.rig.store.values.getInt("practiceStartBpm").value_or(60), start);
        QCOMPARE(s.rig.store.values.getInt("practiceEndBpm").value_or(120), end);
        QVERIFY(s.rig.store.written.count("practiceStartBpm") <= 1);
    }

    // The summary line fills the message's parameters in their order.
    void settingsSummary() {
        Screen s(QStringLiteral("trainer/PracticeSettings.qml"), 560);
        QVERIFY(s.view);
        QCOMPARE(s.text("planSummary"),
                 "+6 BPM per stage, 11 stages, about 5:04 total. Each speed change is preceded "
                 "by a one-measure count-in at the new tempo (not counted in the duration).");
        QCOMPARE(s.text("rangeText"), "60 - 120");
        s.setup.setPracticeStart(100);
        s.setup.setPracticeEnd(100);
        QCOMPARE(s.text("rangeText"), "100 - 100");
        QVERIFY(s.text("planSummary").startsWith("+6 BPM per stage, 1 stages, about 5:00"));
    }

    // What the running trainer shows from the run's values alone: a plan made active before
    // the view reads it (its stage has not started sounding, so no time or measure has been
    // counted yet).
    void activeTrainerLines_data() {
        QTest::addColumn<bool>("paused");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("caption");
        QTest::addRow("playing") << false << "Stage 1/11 · 0:00 left"
                                 << "Pause";
        QTest::addRow("paused") << true << "Paused · press resume to start a new measure"
                                << "Resume";
    }
    void activeTrainerLines() {
        QFETCH(bool, paused);
        Screen s(QStringLiteral("trainer/ActiveTrainer.qml"), 560, [&](HomeRig& rig) {
            rig.home.trainer()->begin(buildPlan(rig.home.settings()));
            rig.home.setPlayMode(paused ? HomePageState::PlayMode::trainingPaused
                                        : HomePageState::PlayMode::training);
        });
        QVERIFY(s.view);
        QTEST(s.text("trainerStatus"), "status");
        QCOMPARE(s.text("measureCounter"), "0 / 7");
        QCOMPARE(s.text("planTempos"), "60 → 120");
        QCOMPARE(s.text("stepCaption"), "BPM · +6 BPM per stage");
        QTEST(s.item("pauseButton")->property("caption").toString(), "caption");
        QVERIFY(s.item("pauseButton")->isEnabled());
        QVERIFY(s.item("stopButton")->isEnabled());
        QVERIFY(!s.item("trainerDial")->property("warning").toBool());
        QVERIFY(!s.item("trainerDial")->property("interactive").toBool());
    }

    // The dial takes the width less 16 px within 240..316; from 290 on the number is larger.
    void activeTrainerDialSize_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("dial");
        QTest::addColumn<int>("number");
        QTest::addRow("wide") << 560 << 316.0 << 48;
        QTest::addRow("290 exactly") << 306 << 290.0 << 48;
        QTest::addRow("just under 290") << 305 << 289.0 << 40;
        QTest::addRow("narrow") << 200 << 240.0 << 40;
    }
    void activeTrainerDialSize() {
        QFETCH(int, width);
        QFETCH(double, dial);
        QFETCH(int, number);
        Screen s(QStringLiteral("trainer/ActiveTrainer.qml"), width);
        QVERIFY(s.view);
        s.rig.home.trainer()->begin(buildPlan(s.rig.home.settings()));
        QCOMPARE(s.item("trainerDial")->property("size").toDouble(), dial);
        QCOMPARE(s.item("tempoNumber")->property("font").value<QFont>().pixelSize(), number);
    }

    // The tab shows the settings with the start button until a plan is active, then the
    // running trainer, and the settings again once the plan has ended.
    void practiceTabFollowsThePlan() {
        Screen s(QStringLiteral("trainer/PracticeTab.qml"), 640);
        QVERIFY(s.view);
        QVERIFY(s.item("practiceSettings")->isVisible());
        QVERIFY(s.item("startButton")->isVisible());
        QVERIFY(!s.item("activeTrainer")->isVisible());
        s.rig.home.trainer()->begin(buildPlan(s.rig.home.settings()));
        QVERIFY(!s.item("practiceSettings")->isVisible());
        QVERIFY(!s.item("startButton")->isVisible());
        QVERIFY(s.item("activeTrainer")->isVisible());
        s.rig.home.trainer()->end();
        QVERIFY(s.item("practiceSettings")->isVisible());
    }

    // A run that ends in a count-in hides the trainer while its number is orange; the next
    // run's number is cyan, and so is its glow, which is drawn once and kept while the
    // number stays the same.
    void tempoGlowTakesTheColourOfTheNextRun() {
        Screen s(QStringLiteral("trainer/PracticeTab.qml"), 640, [](HomeRig& rig) {
            rig.home.updateSetting([](HomeSettings& settings) {
                settings.practiceMinutes = 1;
                settings.practiceRange = {100, 110};
                settings.smoothness = 0; // 13 measures at 100, a count-in, 14 at 110
            });
        });
        QVERIFY(s.view);
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        qobject_cast<QQuickItem*>(s.view.get())
            ->setHeight(780); // the tab scrolls: a height to show
        TrainerRun& trainer = *s.rig.home.trainer();
        QQuickItem* number = s.item("tempoNumber");
        // Pixels around the number whose colour leans to the count-in's orange, and those of
        // a dim cyan: the glow outside the digits.
        const auto pixels = [&](bool orange) {
            s.window.grabWindow(); // layers settle on the first frame
            const QImage shot = s.window.grabWindow();
            const QRectF box =
                number->mapRectToScene(QRectF(-6, -6, number->width() + 12, number->height() + 12));
            int count = 0;
            for (int y = int(box.top()); y < int(box.bottom()); ++y)
                for (int x = int(box.left()); x < int(box.right()); ++x) {
                    const QColor c = shot.pixelColor(x, y);
                    count += orange ? c.red() - c.blue() > 24 && c.red() > c.green()
                                    : c.blue() - c.red() > 24 && c.green() - c.red() > 24 &&
                                          c.blue() < 160;
                }
            return count;
        };
        trainer.startPractice();
        s.rig.time.runDue();
        s.rig.frameAfter(31'500ms);
        QVERIFY(trainer.banner());
        QVERIFY(pixels(true) > 0);
        trainer.stopPractice();
        s.rig.time.runDue();
        QVERIFY(!s.item("activeTrainer")->isVisible());
        s.window.grabWindow(); // a frame with the trainer hidden
        trainer.startPractice();
        s.rig.time.runDue();
        s.rig.frameAfter(100ms);
        QVERIFY(!trainer.banner());
        QCOMPARE(pixels(true), 0);
        QVERIFY(pixels(false) > 50);
    }

    // The home frame: a tap on a label stops a playing metronome and switches; during a
    // training session it pauses and asks, and staying resumes with a count-in measure; a
    // swipe of the pages pauses the session while the finger moves and asks once the view
    // has settled.
    void frameTabsAndSwipe() {
        HomeRig rig(noCountIn);
        English english;
        const MainScreen screen(rig.home, rig.time);
        QObject* main = screen.main.get();
        QQuickWindow* window = screen.window;
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Repeater delegates are found through the item tree, not the object tree.
        const std::function<QQuickItem*(QQuickItem*, const QString&)> findItem =
            [&](QQuickItem* in, const QString& name) -> QQuickItem* {
            if (in->objectName() == name)
                return in;
            for (QQuickItem* child : in->childItems())
                if (QQuickItem* found = findItem(child, name))
                    return found;
            return nullptr;
        };
        const auto centreOf = [&](const char* name) {
            QQuickItem* item = findItem(window->contentItem(), QLatin1String(name));
            return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        };
        auto* pages = main->findChild<QQuickItem*>(QStringLiteral("tabPages"));
        HomeTabs& tabs = *rig.home.tabs();

        rig.start();
        QTest::mouseClick(window, Qt::LeftButton, {}, centreOf("tabLabel1"));
        rig.time.runDue();
        QVERIFY(!rig.home.running());
        QCOMPARE(tabs.tabIndex(), 1);
        QTRY_COMPARE(pages->property("currentIndex").toInt(), 1);

        rig.home.trainer()->startPractice();
        rig.time.runDue();
        QTest::mouseClick(window, Qt::LeftButton, {}, centreOf("tabLabel0"));
        rig.time.runDue();
        QCOMPARE(rig.questions.asked.size(), 1);
        QVERIFY(!rig.home.playing());
        QVERIFY(rig.questions.answerOpen(QStringLiteral("escape")));
        rig.time.runDue();
        QVERIFY(rig.home.playing());
        QVERIFY(rig.home.trainer()->banner());
        QCOMPARE(tabs.tabIndex(), 1);
        QCOMPARE(pages->property("currentIndex").toInt(), 1);

        // Once the page has settled, drag it to the right, towards the metronome.
        QTRY_COMPARE(pages->property("position").toDouble(), 1.0);
        const QPoint from = pages->mapToScene(QPointF(80, pages->height() / 2 + 140)).toPoint();
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 12; ++step) {
            QTest::mouseMove(window, from + QPoint(step * 40, 0), 10);
            if (step == 4) {
                rig.time.runDue();
                QVERIFY(tabs.swipeTracked());
                QVERIFY(!rig.home.playing()); // silent before the finger lets go
            }
        }
        // Held still before letting go: no fling, the view settles on the nearer page.
        QTest::mouseMove(window, from + QPoint(480, 0), 100);
        QTest::mouseRelease(window, Qt::LeftButton, {}, from + QPoint(480, 0), 100);
        QTRY_COMPARE(rig.questions.asked.size(), 2);
        QCOMPARE(pages->property("currentIndex").toInt(), 0);
        QVERIFY(rig.questions.answerOpen(QStringLiteral("enter")));
        rig.time.runDue();
        QVERIFY(!rig.home.running());
        QVERIFY(!rig.home.trainer()->planActive());
        QCOMPARE(tabs.tabIndex(), 0);
    }
};

QTEST_MAIN(TestTrainerViews)
#include "test_trainer_views.moc"
