#include "core/manual_time.h"
#include "l10n/app_localizations.h"
#include "practice/practice_clock.h"
#include "practice/statistics_page.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>
#include <memory>

// Statically linked QML plugins, needed so that the scene's "import Pulvano" and "import
// Pulvano.Widgets" resolve.
Q_IMPORT_QML_PLUGIN(PulvanoPlugin)
Q_IMPORT_QML_PLUGIN(Pulvano_WidgetsPlugin)

using namespace pv;

namespace {

// The page over a stand-in for the home screen's body, whose key handler counts every key
// that gets through to it.
const char* kScene = R"(
import QtQuick
import QtQuick.Controls.Material
import Pulvano
import Pulvano.Widgets

Item {
    id: body
    required property StatsPageState stats
    property int homeKeys: 0
    property int closes: 0
    width: 640
    height: 780
    focus: true
    Material.theme: Material.Dark
    Material.accent: Theme.accent
    Material.primary: Theme.accent
    Material.foreground: Theme.textOnSurface
    Keys.onPressed: event => { body.homeKeys++; event.accepted = true }

    StatsPage {
        anchors.fill: parent
        stats: body.stats
        onCloseRequested: body.closes++
    }
}
)";

// Thursday 20 November 2025.
QDateTime now() {
    // A fixed noon keeps captions, chart sizes and arrow limits the same whatever day the test
    // runs.
    return QDateTime(QDate(2025, 11, 20), QTime(12, 0));
}

// A year of practice up to today: 35 to 145 minutes on weekdays, nothing at weekends.
DayMap yearOfPractice() {
    // A fixed seed gives the same minutes on every run. bounded(111) yields 0 to 110, so each
    // weekday gets 35 to 145 minutes, stored as seconds.
    QRandomGenerator random(2025);
    DayMap days;
    // One entry per day from 1 January through today inclusive; Qt's dayOfWeek 6 and 7 are
    // Saturday and Sunday.
    for (QDate day(2025, 1, 1); day <= now().date(); day = day.addDays(1))
        days.insert(PracticeClock::dayKey(day),
                    day.dayOfWeek() >= 6 ? 0 : (35 + random.bounded(111)) * 60);
    return days;
}

PracticeYearSource files() {
    return {
        [] {
            // Older years arrive already resolved, newest first; 2023 is the oldest, so the back
            // arrow must stop there.
            return Future<QList<int>>::ready({2024, 2023});
        },
        [](int year) {
            // Only 2024 has practice: 5400 seconds on one day, which the arrow test expects to
            // read as "1:30". Any other year loads an empty map.
            return Future<DayMap>::ready(year == 2024 ? DayMap{{"2024-06-03", 5400}} : DayMap{});
        }};
}

// Depth-first, pre-order search through visual children; returns the first item with the name, or
// nullptr if none has it.
QQuickItem* findItem(QQuickItem* root, const QString& name) {
    if (root->objectName() == name)
        return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = findItem(child, name))
            return found;
    return nullptr;
}

// The body is declared last, so it is destroyed first, while the engine, window and stats it
// refers to still exist. The time is declared before the stats because the stats take it at
// construction.
struct Screen {
    ManualTime time{now()};
    StatsPageState stats{files(), time, yearOfPractice()};
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> body;

    Screen() {
        engine.addImportPath(QStringLiteral("qrc:/"));
        window.resize(640, 780);
        QQmlComponent component(&engine);
        component.setData(kScene, QUrl());
        // The stats pointer fills the scene's required property; Screen keeps ownership. If
        // creation fails, the errors are printed and the body stays null.
        body.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            {{QStringLiteral("stats"), QVariant::fromValue(&stats)}})));
        if (!body) {
            qWarning() << component.errors();
            return;
        }
        // Parenting into the content item makes the scene render and receive the window's mouse
        // and key events.
        body->setParentItem(window.contentItem());
        window.show();
    }
    QQuickItem* item(const QString& name) const { return findItem(body.get(), name); }
    // item() returns nullptr for an unknown name, and text() and tileValue() use the result
    // without checking.
    QString text(const QString& name) const { return item(name)->property("text").toString(); }
    QString tileValue(const QString& tile) const {
        return findItem(item(tile), QStringLiteral("statsTileValue"))->property("text").toString();
    }
    void click(const QString& name) {
        QQuickItem* target = item(name);
        // A failure is recorded with the missing name and ends only this helper, not the calling
        // test.
        QVERIFY2(target, qPrintable(name));
        // The item's own centre, mapped to scene coordinates, which are what mouseClick on the
        // window expects.
        const QPointF centre = target->mapToScene(QPointF(target->width(), target->height()) / 2);
        QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
    }
};

} // namespace

class TestStatsPageView : public QObject {
    Q_OBJECT

    std::optional<AppLocalizations> english_;

private slots:
    void initTestCase() {
        english_ = AppLocalizations::load(QStringLiteral("en"));
        QVERIFY(english_);
        QCoreApplication::installTranslator(english_->translator());
    }

    // Each period button shows its period, the total under its own label.
    void periodButtons_data() {
        // Button N is the item "statsPeriodN" and stats.period() N: 0 is year, 1 month, 2 week.
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("totalLabel");
        QTest::addColumn<int>("chartValues");
        // 20 and 4 equal the days from 1 November, and from Monday the 17th, through Thursday the
        // 20th.
        QTest::addRow("Month") << 1 << "2025-11"
                               << "This month" << 20;
        QTest::addRow("Week") << 2 << "2025-11-17  \u2014  11-23"
                              << "This week" << 4;
        QTest::addRow("Year again") << 0 << "2025"
                                    << "Year total" << 47;
    }
    void periodButtons() {
        QFETCH(int, button);
        QFETCH(QString, caption);
        QFETCH(QString, totalLabel);
        QFETCH(int, chartValues);
        Screen screen;
        QVERIFY(screen.body);
        QVERIFY(QTest::qWaitForWindowExposed(&screen.window));
        // The page opens on Year, so a click elsewhere comes first, making the click on button 0 a
        // real change.
        if (button == 0)
            screen.click("statsPeriod2"); // away from Year first
        screen.click(QStringLiteral("statsPeriod%1").arg(button));
        QCOMPARE(screen.stats.period(), button);
        QCOMPARE(screen.text("statsCaption"), caption);
        QCOMPARE(screen.item("statsTotalTile")->property("label").toString(), totalLabel);
        QCOMPARE(screen.item("statsChart")->property("values").value<QList<double>>().size(),
                 chartValues);
        // Comparing with the state's own texts keeps the test free of the random minutes' exact
        // totals.
        QCOMPARE(screen.tileValue("statsTotalTile"), screen.stats.totalText());
        QCOMPARE(screen.tileValue("statsAverageTile"), screen.stats.dailyAverageText());
    }

    // Forward is off on the period holding today; back is off on the oldest year, and a
    // press on a disabled arrow does nothing.
    void arrowsStopAtTheLimits() {
        Screen screen;
        QVERIFY(QTest::qWaitForWindowExposed(&screen.window));
        // The page opens on 2025, which holds today, so forward starts disabled.
        QVERIFY(screen.item("statsBack")->isEnabled());
        QVERIFY(!screen.item("statsForward")->isEnabled());
        // Pressing the disabled forward arrow must leave the caption unchanged.
        screen.click("statsForward");
        QCOMPARE(screen.text("statsCaption"), QString("2025"));
        screen.click("statsBack");
        QCOMPARE(screen.text("statsCaption"), QString("2024"));
        QCOMPARE(screen.tileValue("statsTotalTile"), QString("1:30"));
        QVERIFY(screen.item("statsForward")->isEnabled());
        screen.click("statsBack");
        QCOMPARE(screen.text("statsCaption"), QString("2023"));
        QVERIFY(!screen.item("statsBack")->isEnabled());
        screen.click("statsBack");
        QCOMPARE(screen.text("statsCaption"), QString("2023"));
    }

    // Esc and the close button ask to close; no key reaches the home screen underneath, and
    // no control keeps the focus (Space would press it).
    void escClosesAndKeysStayOnThePage() {
        Screen screen;
        QVERIFY(QTest::qWaitForWindowExposed(&screen.window));
        screen.click("statsPeriod1");
        // If a period button kept the focus, Space or Return would press it; the period staying 1
        // shows none did.
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Up, Qt::Key_Down, Qt::Key_Return})
            QTest::keyClick(&screen.window, key);
        QCOMPARE(screen.body->property("homeKeys").toInt(), 0);
        QCOMPARE(screen.stats.period(), 1);
        QCOMPARE(screen.body->property("closes").toInt(), 0);
        // Escape alone raises closeRequested, once.
        QTest::keyClick(&screen.window, Qt::Key_Escape);
        QCOMPARE(screen.body->property("closes").toInt(), 1);
        screen.click("statsClose");
        QCOMPARE(screen.body->property("closes").toInt(), 2);
        QCOMPARE(screen.body->property("homeKeys").toInt(), 0);
    }

    // Pictures of the three periods, for a person to look at; written only when a folder
    // is named.
    void pictures() {
        // An empty or unset variable skips the test.
        const QString folder = qEnvironmentVariable("PULVANO_STATS_PICTURES");
        if (folder.isEmpty())
            QSKIP("set PULVANO_STATS_PICTURES to a folder to write the pictures");
        Screen screen;
        QVERIFY(QTest::qWaitForWindowExposed(&screen.window));
        const QStringList names{"year", "month", "week"};
        for (int i = 0; i < 3; ++i) {
            screen.click(QStringLiteral("statsPeriod%1").arg(i));
            // Lets the scene update to the clicked period before the window is grabbed.
            QCoreApplication::processEvents();
            const QImage image = screen.window.grabWindow();
            QVERIFY(!image.isNull());
            QVERIFY(image.save(QDir(folder).filePath("stats_" + names[i] + ".png")));
        }
    }
};

// QTEST_MAIN creates the application object; the moc include is needed because the Q_OBJECT class
// is declared in this file.
QTEST_MAIN(TestStatsPageView)
#include "test_stats_page_view.moc"
