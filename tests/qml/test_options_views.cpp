// The options drawer and the user guide in the real (offscreen) main window over the home
// state on virtual time: the drawer's rows in order, its switches following the state, the
// ways of closing it, and keys that stay on the guide instead of reaching the home screen.
#include "home/edit_transactions.h"
#include "home/meter_picker.h"
#include "home/preset_panel.h"
#include "home/volume_panel.h"
#include "home/help_page.h"
#include "home/home_rig.h"
#include "home/options_drawer.h"
#include "home/practice_session.h"
#include "home/user_questions.h"
#include "l10n/locale_controller.h"
#include "main_window.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(PulvanoPlugin)
Q_IMPORT_QML_PLUGIN(Pulvano_WidgetsPlugin)

using namespace pv;
using namespace pv::test;

namespace {

const QString code = QStringLiteral(PULVANO_INVITATION_CODE);

// The main window over a home in English whose language choice is the real controller's.
struct MainWindow {
    HomeRig rig;
    QuestionHost questions{rig.time};
    LocaleController locale{rig.store, {QStringLiteral("en-US")}};
    QQmlEngine engine;
    std::unique_ptr<QObject> main;
    QQuickWindow* window = nullptr;

    MainWindow() {
        rig.home.localeOverrideTag = [this] { return locale.localeOverrideTag(); };
        rig.home.setLocaleOverride = [this](const QString& tag) {
            return locale.saveLocaleOverride(tag.isEmpty() ? std::nullopt
                                                           : std::optional(parseTag(tag)));
        };
        rig.home.clearLocaleOverride = [this] { return locale.saveLocaleOverride(std::nullopt); };
        QObject::connect(&locale, &LocaleController::languageChanged, &engine,
                         &QQmlEngine::retranslate);
        main = showMainWindow(engine, rig.home, questions, &locale);
        window = qobject_cast<QQuickWindow*>(main.get());
    }

    QObject* drawer() const { return main->findChild<QObject*>(QStringLiteral("optionsDrawer")); }
    QQuickItem* inDrawer(const char* name) const {
        return drawer()->findChild<QQuickItem*>(QLatin1String(name));
    }
    QQuickItem* item(const char* name) const {
        return main->findChild<QQuickItem*>(QLatin1String(name));
    }
    QQuickItem* helpPage() const { return item("helpPage"); }
    bool openDrawer() {
        QMetaObject::invokeMethod(main.get(), "openOptions");
        return QTest::qWaitFor([this] { return drawer()->property("opened").toBool(); });
    }
    bool drawerGone() const {
        return QTest::qWaitFor([this] { return !drawer()->property("visible").toBool(); });
    }
    void click(QQuickItem* i) {
        const QPointF centre = i->mapToScene(QPointF(i->width() / 2, i->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
    }
    void type(const QString& text) {
        for (QChar c : text)
            QTest::keyClick(window, c.toLatin1());
    }
    // Every item drawn inside `root`, Repeater delegates included.
    QList<QQuickItem*> descendants(QQuickItem* root) const {
        QList<QQuickItem*> all;
        for (QQuickItem* child : root->childItems())
            all << child << descendants(child);
        return all;
    }
    qreal top(QQuickItem* i) const { return i->mapToScene(QPointF(0, 0)).y(); }
};

} // namespace

class TestOptionsViews : public QObject {
    Q_OBJECT
private slots:
    // The rows from top to bottom as the drawer lists them; the lock line joins them during
    // a plan, and only the reset is disabled then.
    void drawerRowsAreInOrder() {
        MainWindow w;
        QVERIFY(w.window);
        QVERIFY(QTest::qWaitForWindowExposed(w.window));
        QVERIFY(w.openDrawer());
        QCOMPARE(w.drawer()->property("width").toDouble(), 400.0); // 86 % would be 550.4
        QVERIFY(!w.inDrawer("optionsLocked")->isVisible());

        w.rig.home.trainer()->begin(
            PracticePlan::generate(60, 120, std::chrono::minutes(5), 0.5, 4));
        const char* const rows[] = {
            "userGuideEntry",        "optionsHeading",  "optionsLocked",
            "soundsHeading",         "timbreSelectors", "flashSwitch",
            "flashAccentOnlySwitch", "countInSwitch",   "practiceEndSustainSwitch",
            "resetDefaults",         "languageHeading", "languageSelector"};
        // The lock line takes its place at the next layout.
        const auto inOrder = [&w, &rows](QByteArray* wrong) {
            qreal previous = -1;
            for (const char* row : rows) {
                QQuickItem* i = w.inDrawer(row);
                if (!i || !i->isVisible() || w.top(i) <= previous) {
                    *wrong = row;
                    return false;
                }
                previous = w.top(i);
            }
            return true;
        };
        QByteArray wrong;
        QTRY_VERIFY2(inOrder(&wrong), wrong.constData());
        QVERIFY(w.inDrawer("flashAccentOnlySwitch")->property("leftPadding").toDouble() >
                w.inDrawer("flashSwitch")->property("leftPadding").toDouble());
        QVERIFY(!w.inDrawer("resetDefaults")->isEnabled());
        QVERIFY(w.inDrawer("countInSwitch")->isEnabled());
        QCOMPARE(w.inDrawer("optionsHeading")->property("text").toString(),
                 QStringLiteral("Options"));
    }

    // "Flash on downbeat only" can be switched only while the flash is on and shows its
    // value while it cannot; the switches follow the state after the user has used them.
    void flashOnlySwitchFollowsTheFlash() {
        MainWindow w;
        QVERIFY(w.window);
        QVERIFY(QTest::qWaitForWindowExposed(w.window));
        QVERIFY(w.openDrawer());
        QQuickItem* flash = w.inDrawer("flashSwitch");
        QQuickItem* only = w.inDrawer("flashAccentOnlySwitch");
        QVERIFY(!only->isEnabled());

        w.click(flash);
        QVERIFY(w.rig.home.flashEnabled());
        QVERIFY(only->isEnabled());
        w.click(only);
        QVERIFY(w.rig.home.flashAccentOnly());
        w.click(flash);
        QVERIFY(!w.rig.home.flashEnabled());
        QVERIFY(!only->isEnabled());
        QVERIFY(only->property("checked").toBool());
        w.click(only);
        QVERIFY(w.rig.home.flashAccentOnly());
        QVERIFY(only->property("checked").toBool());

        w.click(flash);
        w.rig.home.drawer()->resetToDefaults();
        QVERIFY(!flash->property("checked").toBool());
        QVERIFY(!only->property("checked").toBool());
    }

    // A language switch translates the click-sound selectors and leaves each on the sound
    // that is stored and heard, also when the drawer opens again.
    void soundSelectorsKeepTheirSoundsAcrossALanguageSwitch() {
        MainWindow w;
        QVERIFY(w.window);
        QVERIFY(QTest::qWaitForWindowExposed(w.window));
        QVERIFY(w.openDrawer());
        VolumePanelState* volume = w.rig.home.volume();
        volume->setTimbre(VolumePanelState::AccentVoice, 3);
        volume->setTimbre(VolumePanelState::NormalVoice, 1);
        volume->setTimbre(VolumePanelState::SubVoice, 2);
        const auto shown = [&w] {
            QStringList texts;
            for (QQuickItem* i : w.descendants(w.inDrawer("timbreSelectors")))
                if (i->objectName() == QLatin1String("timbreSelector"))
                    texts << i->property("displayText").toString();
            return texts;
        };
        const auto stored = [volume](QList<int> indices) {
            QStringList texts;
            for (int i : indices)
                texts << qtTrId(qPrintable(volume->timbreKeys()[i]));
            return texts;
        };
        QCOMPARE(shown(), stored({3, 1, 2}));
        const QStringList english = shown();

        QVERIFY(!w.rig.home.setLocaleOverride(QStringLiteral("de")).failed());
        QTRY_VERIFY(shown() != english);
        QCOMPARE(shown(), stored({3, 1, 2}));
        QTest::mouseClick(w.window, Qt::LeftButton, {}, QPoint(60, 400)); // closes, keeping
        QVERIFY(w.drawerGone());
        QVERIFY(w.openDrawer());
        QCOMPARE(shown(), stored({3, 1, 2}));
    }

    // Esc undoes, a tap outside and the user guide keep; the keyboard is back on the home
    // screen afterwards, or on the guide.
    void drawerClosesAsAsked_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("kept");
        QTest::addRow("Esc") << "escape" << false;
        QTest::addRow("tap outside") << "outside" << true;
        QTest::addRow("user guide") << "guide" << true;
    }
    void drawerClosesAsAsked() {
        QFETCH(QString, how);
        QFETCH(bool, kept);
        MainWindow w;
        QVERIFY(w.window);
        QVERIFY(QTest::qWaitForWindowExposed(w.window));
        QVERIFY(w.openDrawer());
        w.click(w.inDrawer("flashSwitch"));
        QVERIFY(w.rig.home.flashEnabled());

        if (how == "escape")
            QTest::keyClick(w.window, Qt::Key_Escape);
        else if (how == "outside")
            QTest::mouseClick(w.window, Qt::LeftButton, {}, QPoint(60, 400));
        else
            w.click(w.inDrawer("userGuideEntry"));
        QVERIFY(w.drawerGone());
        QCOMPARE(w.rig.home.flashEnabled(), kept);
        QCOMPARE(w.rig.store.values.getBool("flashEnabled").value_or(false), kept);
        QVERIFY(!w.rig.home.savePending());
        QVERIFY(w.rig.home.edits()->openEditors().isEmpty());

        QCOMPARE(w.rig.home.help()->pageOpen(), how == "guide");
        if (how == "guide") {
            QTRY_VERIFY(w.helpPage() && w.helpPage()->hasActiveFocus());
            QTest::keyClick(w.window, Qt::Key_Escape);
            QTRY_VERIFY(!w.helpPage());
        }
        QTest::keyClick(w.window, Qt::Key_Space);
        QVERIFY(w.rig.home.running());
    }

    // Space, arrows and Enter on the guide stay there; Esc closes it and the home screen has
    // the keys again. A wrong code empties the field and shows the message; the code closes
    // the page and brings the test button, whose presses alternate the celebrations.
    void theGuideKeepsItsKeys() {
        MainWindow w;
        QVERIFY(w.window);
        QVERIFY(QTest::qWaitForWindowExposed(w.window));
        w.rig.home.help()->open();
        QTRY_VERIFY(w.helpPage() && w.helpPage()->hasActiveFocus());
        const int bpm = w.rig.home.bpm();
        for (int key : {Qt::Key_Space, Qt::Key_Up, Qt::Key_Return})
            QTest::keyClick(w.window, Qt::Key(key));
        QVERIFY(!w.rig.home.running());
        QCOMPARE(w.rig.home.bpm(), bpm);

        // Every text is the table's, not a missing key.
        int texts = 0;
        for (QQuickItem* label : w.descendants(w.item("helpBody"))) {
            const QString text = label->property("text").toString();
            if (text.isEmpty() || !label->isVisible())
                continue;
            ++texts;
            QVERIFY2(!text.startsWith(QStringLiteral("help")), qPrintable(text));
        }
        QVERIFY(texts > 13 * 2);

        // The field is at the end of the guide.
        QQuickItem* scroll = w.item("helpScroll");
        scroll->setProperty("contentY",
                            scroll->property("contentHeight").toReal() - scroll->height());
        QQuickItem* field = w.item("invitationCode");
        QTRY_VERIFY(w.top(field) + field->height() < w.window->height());
        w.click(field);
        QVERIFY(field->hasActiveFocus());
        w.type(QStringLiteral("12 "));
        QTest::keyClick(w.window, Qt::Key_Return);
        QCOMPARE(field->property("text").toString(), QString());
        QVERIFY(w.item("invalidCodeMessage")->isVisible());
        QVERIFY(w.helpPage());
        QVERIFY(!w.rig.home.running());
        QVERIFY(!w.item("testCelebrationButton")); // made only once test mode is on

        w.type(code);
        w.click(w.item("submitCode"));
        QTRY_VERIFY(!w.helpPage());
        QVERIFY(w.rig.home.session()->testMode());
        QQuickItem* testButton = w.item("testCelebrationButton");
        QVERIFY(testButton->isVisible());
        QCOMPARE(testButton->mapToScene(QPointF(0, 0)), QPointF(8, 58));
        w.click(testButton);
        QVERIFY(w.rig.home.session()->chipBouncing());
        QTest::keyClick(w.window, Qt::Key_Space);
        QVERIFY(w.rig.home.running());
    }
};

QTEST_MAIN(TestOptionsViews)
#include "test_options_views.moc"
