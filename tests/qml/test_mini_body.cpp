// The mini body in the real main window (offscreen) over the home state on virtual time: it
// takes the place of the normal body and its keys, its buttons act, and the normal body has
// the keys back after the restore button.
#include "home/home_rig.h"
#include "home/user_questions.h"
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

class TestMiniBody : public QObject {
    Q_OBJECT
private slots:
    void takesThePlaceOfTheBodyAndGivesItBack() {
        HomeRig rig(noCountIn);
        const MainScreen screen(rig.home, rig.time);
        QObject* main = screen.main.get();
        QQuickWindow* window = screen.window;
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const auto find = [&](const char* name) {
            return main->findChild<QQuickItem*>(QLatin1String(name));
        };
        const auto click = [&](QQuickItem* item) {
            QTest::mouseClick(window, Qt::LeftButton, {},
                              item->mapToScene({item->width() / 2, item->height() / 2}).toPoint());
        };
        QQuickItem* pages = find("tabPages");
        QTest::keyClick(window, Qt::Key_Up);
        QCOMPARE(rig.home.bpm(), 121);

        rig.home.windowModes()->enterMini();
        QVERIFY(!pages->isVisible());
        QQuickItem* play = find("miniPlay");
        QVERIFY(play && play->isVisible());
        QVERIFY(find("miniLamps")->property("beats").toInt() == 4);
        QVERIFY(!find("miniCaption")->isVisible());
        QVERIFY(!find("miniProgress")->isVisible());
        QTest::keyClick(window, Qt::Key_Up);
        QCOMPARE(rig.home.bpm(), 122);
        click(play);
        rig.time.runDue();
        QVERIFY(rig.home.running());
        QTest::keyClick(window, Qt::Key_Space);
        rig.time.runDue();
        QVERIFY(!rig.home.running());

        click(find("miniRestore"));
        QVERIFY(!rig.home.windowModes()->miniMode());
        QVERIFY(pages->isVisible());
        QVERIFY(!find("miniPlay"));
        QTest::keyClick(window, Qt::Key_Down);
        QCOMPARE(rig.home.bpm(), 121);
    }
};

QTEST_MAIN(TestMiniBody)
#include "test_mini_body.moc"
