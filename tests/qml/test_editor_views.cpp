// The editors' views in a real (offscreen) window over the home state on virtual time:
// opening positions the wheels without choosing anything, Esc undoes, other closes keep.
#include "home/edit_transactions.h"
#include "home/meter_picker.h"
#include "home/preset_panel.h"
#include "home/volume_panel.h"
#include "home/home_rig.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>
#include <cmath>

// The app's QML modules are linked statically, so both plugins must be imported here or the engine
// cannot resolve the qrc:/Pulvano files that Screen loads.
Q_IMPORT_QML_PLUGIN(PulvanoPlugin)
Q_IMPORT_QML_PLUGIN(Pulvano_WidgetsPlugin)

using namespace pv;
using namespace pv::test;

namespace {

// The accent levels that sixEightTriplets stores as beatLevels, in the form home.beatLevels()
// returns them; the close tests compare against this list to tell an undone edit from a kept one.
const QList<int> customAccents{3, 0, 0, 2, 0, 1};

// Store setup handed to HomeRig before the home state reads it: no count-in, six-eight in
// triplets, and the accents of customAccents written as the JSON-like string the store holds.
void sixEightTriplets(MemoryStore& s) {
    noCountIn(s);
    s.setString("timeSignature", "sixEight");
    s.setString("subdivision", "triplet");
    s.setString("beatLevels", "[3,0,0,2,0,1]");
}

// Members are built in declaration order and destroyed in reverse, so the references below can
// bind to rig.home, and view is deleted before the engine and window it lives in.
struct Screen {
    HomeRig rig{sixEightTriplets};
    // These references stay valid only while rig does, which holds because they belong to the same
    // Screen.
    EditTransactions& edits = *rig.home.edits();
    VolumePanelState& volume = *rig.home.volume();
    MeterPickerState& meter = *rig.home.meter();
    PresetPanelState& presets = *rig.home.presets();
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QObject> view;

    // file is a path below qrc:/Pulvano/, such as "metronome/MeterPicker.qml"; the root receives
    // the home state and the four panel states as initial properties.
    explicit Screen(const QString& file) {
        engine.addImportPath(QStringLiteral("qrc:/"));
        window.resize(640, 780);
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Pulvano/") + file));
        view.reset(component.createWithInitialProperties(
            {{QStringLiteral("home"), QVariant::fromValue(&rig.home)},
             {QStringLiteral("edits"), QVariant::fromValue(&edits)},
             {QStringLiteral("volume"), QVariant::fromValue(&volume)},
             {QStringLiteral("meter"), QVariant::fromValue(&meter)},
             {QStringLiteral("presets"), QVariant::fromValue(&presets)}}));
        // On a failed load view stays null and only the errors are logged; openView checks for
        // this, while find and isOpen must not be called then.
        if (!view)
            qWarning() << component.errors();
        // A visual item is reparented under the window's content item; a non-item root such as a
        // pop-up gets the content item through its parent property instead.
        if (auto* item = qobject_cast<QQuickItem*>(view.get()))
            item->setParentItem(window.contentItem());
        else if (view)
            view->setProperty("parent", QVariant::fromValue(window.contentItem()));
        window.show();
    }
    // findChild searches only descendants, so the root's own objectName is checked first; the
    // result is null when nothing matches, as for a menu its button has not made yet.
    QObject* find(const char* name) const {
        return view->objectName() == QLatin1String(name)
                   ? view.get()
                   : view->findChild<QObject*>(QLatin1String(name));
    }
    // A Qt Quick Controls popup sets opened only after its enter transition has finished.
    bool isOpen(QObject* popup) const { return popup->property("opened").toBool(); }
    // Shows the window and opens the view, a pop-up; null when either fails.
    QObject* openView() {
        // The window must be exposed before the pop-up opens, or the open has nothing to show on.
        if (!view || !QTest::qWaitForWindowExposed(&window))
            return nullptr;
        QMetaObject::invokeMethod(view.get(), "open");
        // qWaitFor keeps processing events until the pop-up reports opened or its timeout passes,
        // in which case null is returned.
        return QTest::qWaitFor([this] { return isOpen(view.get()); }) ? view.get() : nullptr;
    }
    // Closed with its exit transition done, when the close has been handled.
    bool isClosed(QObject* popup) const { return !popup->property("visible").toBool(); }
};

} // namespace

// Each slot drives a view partly through the panel states and partly through keys and clicks on
// the window, then checks both the home state and what rig.store holds.
class TestEditorViews : public QObject {
    Q_OBJECT
private slots:
    // A wheel reports only what the user turns: opening the picker and the jump when swing
    // takes the subdivision to eighths keep the custom accents and the swing as they are.
    void meterPickerClosesAsAsked_data() {
        // how picks the way the picker is closed; kept says whether the swing and accent edits
        // survive that close.
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("kept");
        QTest::addRow("Esc") << "escape" << false;
        QTest::addRow("Enter") << "enter" << true;
        QTest::addRow("keypad Enter") << "keypad" << true;
        // "close" calls the pop-up's close() directly, standing for any close not made by Esc or
        // Enter.
        QTest::addRow("any other close") << "close" << false;
        QTest::addRow("Shift+Esc does nothing, then Esc") << "shiftEscape" << false;
        // Once the sheet closes as confirmed, an Esc during its closing animation undoes
        // nothing.
        QTest::addRow("Enter, then Esc while it closes") << "enterThenEscape" << true;
    }
    // Opens the picker, checks that opening changed nothing, edits through the meter state, closes
    // as the row says, then checks state and store agree on either the edits or the originals.
    void meterPickerClosesAsAsked() {
        QFETCH(QString, how);
        QFETCH(bool, kept);
        Screen screen(QStringLiteral("metronome/MeterPicker.qml"));
        QObject* sheet = screen.openView();
        QVERIFY(sheet);
        QCOMPARE(screen.rig.home.beatLevels(), customAccents);
        // The wheels must already show the stored meter and subdivision when the sheet has opened.
        QCOMPARE(screen.find("timeSignatureWheel")->property("currentIndex").toInt(), 11);
        QCOMPARE(screen.find("subdivisionWheel")->property("currentIndex").toInt(), 2);

        // Swing takes the subdivision from triplet to eighth, so the subdivision wheel moves from
        // index 2 to 1; QTRY waits because the wheel follows the state through QML bindings, and
        // snapBackActive must stay false after that jump.
        screen.meter.toggleSwing(true);
        screen.meter.cycleAccent(1);
        QTRY_COMPARE(screen.find("subdivisionWheel")->property("currentIndex").toInt(), 1);
        QCOMPARE(screen.rig.home.subdivision(), Subdivision::eighth);
        QVERIFY(screen.rig.home.settings().swingEnabled);
        QVERIFY(!screen.meter.snapBackActive());
        // cycleAccent(1) moved beat 1 from 0 to 3, giving {3, 3, 0, 2, 0, 1}.
        QList<int> changed = customAccents;
        changed[1] = 3;
        QCOMPARE(screen.rig.home.beatLevels(), changed);

        screen.rig.store.written.clear();
        if (how == "escape") {
            QTest::keyClick(&screen.window, Qt::Key_Escape);
        } else if (how == "enter") {
            QTest::keyClick(&screen.window, Qt::Key_Return);
        } else if (how == "enterThenEscape") {
            // The isClosed check right after Return proves the exit transition is still running,
            // so the following Esc arrives while the sheet is closing.
            QTest::keyClick(&screen.window, Qt::Key_Return);
            QVERIFY(!screen.isClosed(sheet)); // still on its way out
            QTest::keyClick(&screen.window, Qt::Key_Escape);
        } else if (how == "keypad") {
            QTest::keyClick(&screen.window, Qt::Key_Enter, Qt::KeypadModifier);
        } else if (how == "close") {
            QMetaObject::invokeMethod(sheet, "close");
        } else {
            // The shiftEscape row: Shift+Esc must leave the sheet open and the subdivision on
            // eighth before a plain Esc closes it.
            QTest::keyClick(&screen.window, Qt::Key_Escape, Qt::ShiftModifier);
            QVERIFY(screen.isOpen(sheet));
            QCOMPARE(screen.rig.home.subdivision(), Subdivision::eighth);
            QTest::keyClick(&screen.window, Qt::Key_Escape);
        }
        // Waits until visible turns false, which for a pop-up means its exit transition is done.
        QTRY_VERIFY(screen.isClosed(sheet));
        // No edit transaction may be left open, whichever way the sheet closed.
        QVERIFY(screen.edits.openEditors().isEmpty());
        // Either way, what the screen shows is in the store at once.
        QVERIFY(!screen.rig.home.savePending());
        // Undone means the stored subdivision is back to "triplet", not just the state in memory.
        QCOMPARE(screen.rig.store.values.getString("subdivision"),
                 kept ? QStringLiteral("eighth") : QStringLiteral("triplet"));
        QCOMPARE(screen.rig.home.subdivision(), kept ? Subdivision::eighth : Subdivision::triplet);
        QCOMPARE(screen.rig.home.beatLevels(), kept ? changed : customAccents);
        QCOMPARE(screen.rig.home.settings().swingEnabled, kept);
    }

    // A press on the swing slider puts the handle where the swing is afterwards: on the
    // shuffle or straight when it snapped there, also when the swing was there already.
    void swingHandleShowsTheSnappedSwing_data() {
        // pressedAt is the slider value under the click; swing is the value expected afterwards.
        QTest::addColumn<double>("pressedAt");
        QTest::addColumn<double>("swing");
        // Presses at 0.675 and 0.505 snap to 2/3 and 0.5, each near a detent; 0.62 lies between
        // detents and is kept as pressed.
        QTest::addRow("near the shuffle it is on") << 0.675 << 2.0 / 3.0;
        QTest::addRow("near straight") << 0.505 << 0.5;
        QTest::addRow("between detents") << 0.62 << 0.62;
    }
    void swingHandleShowsTheSnappedSwing() {
        QFETCH(double, pressedAt);
        QFETCH(double, swing);
        Screen screen(QStringLiteral("metronome/MeterPicker.qml"));
        QObject* sheet = screen.openView();
        QVERIFY(sheet);
        // Turning swing on starts it at 2/3, as the next check requires, so the first row presses
        // near the value already set.
        screen.meter.toggleSwing(true);
        QCOMPARE(screen.meter.swing(), 2.0 / 3.0);

        auto* slider = qobject_cast<QQuickItem*>(screen.find("swingSlider"));
        auto* handle = qvariant_cast<QQuickItem*>(slider->property("handle"));
        // Maps a swing value onto the slider linearly, 0.5 at the handle's leftmost centre and
        // 0.75 at its rightmost; for example 0.625 gives left plus half the travel.
        const auto handleCentreAt = [&](double value) {
            const double left = slider->property("leftPadding").toDouble() + handle->width() / 2;
            const double travel = slider->property("availableWidth").toDouble() - handle->width();
            return slider->mapToScene(
                QPointF(left + (value - 0.5) / 0.25 * travel, slider->height() / 2));
        };
        QTest::mouseClick(&screen.window, Qt::LeftButton, {}, handleCentreAt(pressedAt).toPoint());
        // toPoint rounds the click to a whole pixel, so an unsnapped value may differ slightly
        // from pressedAt; the 0.004 margin allows for that.
        QVERIFY(std::abs(screen.meter.swing() - swing) < 0.004);
        // The slider must show exactly the state's swing, including a snapped one.
        QCOMPARE(slider->property("value").toDouble(), screen.meter.swing());
        const QPointF centre = handle->mapToScene(QPointF(handle->width() / 2, 0));
        // The drawn handle centre must lie within half a pixel of where the state's swing puts it;
        // on failure its x is printed.
        QVERIFY2(std::abs(centre.x() - handleCentreAt(screen.meter.swing()).x()) < 0.5,
                 qPrintable(QString::number(centre.x())));
    }

    // The menus: Esc restores, a close from outside keeps and writes at once.
    void menusCancelOnEscOnly_data() {
        // button is the quick bar button that makes and opens the menu whose objectName is menu.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("menu");
        QTest::addRow("volume") << "volumeButton"
                                << "volumeMenu";
        QTest::addRow("presets") << "presetsButton"
                                 << "presetMenu";
    }
    // First round: three edits then Esc, and nothing may remain changed; second round: an edit
    // then a close from code, which keeps it and writes it at once.
    void menusCancelOnEscOnly() {
        QFETCH(QString, button);
        QFETCH(QString, menu);
        Screen screen(QStringLiteral("frame/QuickBar.qml"));
        QVERIFY(screen.view);
        QVERIFY(QTest::qWaitForWindowExposed(&screen.window));
        // Snapshot taken before any menu exists, compared whole after the Esc.
        const HomeSettings before = screen.rig.home.settings();

        // The menu is made by its button's first click, which opens it.
        QVERIFY(!screen.find(menu.toLatin1()));
        QMetaObject::invokeMethod(screen.find(button.toLatin1()), "clicked");
        QObject* popup = screen.find(menu.toLatin1());
        QVERIFY(popup);
        QTRY_VERIFY(screen.isOpen(popup));
        // A volume change, a preset save and a timbre change, all to be undone by the one Esc.
        screen.volume.setMasterVolume(0.25);
        screen.presets.savePreset(false, 0);
        screen.volume.setTimbre(VolumePanelState::SubVoice, 4);
        QTest::keyClick(&screen.window, Qt::Key_Escape);
        QTRY_VERIFY(screen.isClosed(popup));
        QVERIFY(screen.rig.home.settings() == before);
        // The store still holds 1.0, the volume it had before the edits.
        QCOMPARE(screen.rig.store.values.getDouble("masterVolume"), 1.0);

        // The same popup object is reused; reopening it must not recreate it.
        QMetaObject::invokeMethod(popup, "open");
        QTRY_VERIFY(screen.isOpen(popup));
        screen.volume.setMasterVolume(0.25);
        QMetaObject::invokeMethod(popup, "close");
        QTRY_VERIFY(screen.isClosed(popup));
        QCOMPARE(screen.rig.home.masterVolume(), 0.25);
        QCOMPARE(screen.rig.store.values.getDouble("masterVolume"), 0.25);
        QVERIFY(!screen.rig.home.savePending());
    }

    // The quick bar's faces follow the settings, and during a training plan Meter and
    // Presets are locked while Volume still opens.
    void quickBarFacesAndLocks() {
        Screen screen(QStringLiteral("frame/QuickBar.qml"));
        QVERIFY(screen.view);
        QVERIFY(QTest::qWaitForWindowExposed(&screen.window));
        const auto iconName = [&] {
            return screen.find("volumeIcon")->property("name").toString();
        };
        // 0.001 shows the muted speaker and 0.002 the normal one.
        screen.volume.setMasterVolume(0.001);
        QCOMPARE(iconName(), QStringLiteral("speakerMuted"));
        screen.volume.setMasterVolume(0.002);
        QCOMPARE(iconName(), QStringLiteral("speaker"));

        // Presets follows the selected tab.
        QMetaObject::invokeMethod(screen.find("presetsButton"), "clicked");
        // The preset menu's editKey follows the selected tab: metroPresets on tab 0,
        // trainerPresets after switching to tab 1.
        QObject* presetMenu = screen.find("presetMenu");
        QTRY_VERIFY(screen.isOpen(presetMenu));
        QCOMPARE(presetMenu->property("editKey").toString(), QStringLiteral("metroPresets"));
        QMetaObject::invokeMethod(presetMenu, "close");
        QTRY_VERIFY(screen.isClosed(presetMenu));
        // The tab changes while the menu is closed, and editKey follows without a reopen.
        screen.rig.home.tabs()->requestTabChange(1);
        QCOMPARE(presetMenu->property("editKey").toString(), QStringLiteral("trainerPresets"));

        screen.rig.home.trainer()->startPractice();
        // Runs the work the practice start scheduled on virtual time, so the locks are in place
        // before the buttons are checked.
        screen.rig.time.runDue();
        // Clicking the locked buttons must open nothing: the preset menu stays hidden and the
        // meter picker is never made.
        for (const char* name : {"meterButton", "presetsButton"}) {
            QObject* button = screen.find(name);
            QVERIFY(button->property("locked").toBool());
            QMetaObject::invokeMethod(button, "clicked");
        }
        QVERIFY(!presetMenu->property("visible").toBool());
        QVERIFY(!screen.find("meterPicker")); // never made, so never opened
        // Volume is the only one of these buttons that stays unlocked and still opens its menu.
        QVERIFY(!screen.find("volumeButton")->property("locked").toBool());
        QMetaObject::invokeMethod(screen.find("volumeButton"), "clicked");
        QTRY_VERIFY(screen.isOpen(screen.find("volumeMenu")));
    }
};

// QTEST_MAIN builds the application and runs each private slot, feeding each test the rows of its
// _data slot.
QTEST_MAIN(TestEditorViews)
#include "test_editor_views.moc"
