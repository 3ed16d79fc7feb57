// The activity area in an offscreen window: it notices presses and wheel turns on what it
// holds, once each, and takes nothing from the items that handle them.
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>
#include <memory>

// Links the statically built widgets plugin so that the scene's `import Pulvano.Widgets` resolves.
Q_IMPORT_QML_PLUGIN(Pulvano_WidgetsPlugin)

namespace {

// Hit areas: the MouseArea covers (0,0)–(100,100), the Flickable x 150–250 and y 0–100; a point
// such as (120,250) hits neither, only the ActivityArea itself.
const char* kScene = R"(
import QtQuick
import Pulvano.Widgets

ActivityArea {
    property int clicks: 0
    property int wheels: 0
    width: 300
    height: 300
    // A button-like area and a list that scrolls with the wheel.
    MouseArea {
        width: 100; height: 100
        onClicked: parent.clicks++
    }
    Flickable {
        objectName: "list"
        x: 150; width: 100; height: 100
        contentHeight: 1000
        onContentYChanged: parent.wheels++
    }
}
)";

} // namespace

class TestActivityArea : public QObject {
    Q_OBJECT
private slots:
    void noticesWithoutTaking_data() {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<bool>("scrolled");
        QTest::addRow("click on a button") << "click" << QPoint(50, 50) << 1 << false;
        QTest::addRow("click on the background") << "click" << QPoint(120, 250) << 0 << false;
        QTest::addRow("wheel over a list") << "wheel" << QPoint(200, 50) << 0 << true;
        QTest::addRow("wheel over the background") << "wheel" << QPoint(120, 250) << 0 << false;
    }
    void noticesWithoutTaking() {
        QFETCH(QString, gesture);
        QFETCH(QPoint, at);
        QFETCH(int, clicks);
        QFETCH(bool, scrolled);
        QQmlEngine engine;
        // The widgets module is looked up among the resources under qrc:/.
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData(kScene, QUrl());
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        QQuickWindow window;
        window.resize(300, 300);
        qobject_cast<QQuickItem*>(root.get())->setParentItem(window.contentItem());
        window.show();
        // Input is sent only once the window is exposed, so the scene has a size and its items can
        // be hit.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy activity(root.get(), SIGNAL(activity()));

        if (gesture == "click") {
            QTest::mouseClick(&window, Qt::LeftButton, {}, at);
        } else {
            // An angle delta of -120 on y is one wheel notch towards the user, which scrolls the
            // Flickable's content down from its top.
            QWheelEvent wheel(at, window.mapToGlobal(at), {}, {0, -120}, Qt::NoButton, {},
                              Qt::NoScrollPhase, false);
            // Delivered synchronously, so the spy has already seen any signal by the next line.
            QCoreApplication::sendEvent(&window, &wheel);
        }
        // Exactly one activity per gesture, whether or not an inner item also handled it.
        QCOMPARE(activity.size(), 1);
        QCOMPARE(root->property("clicks").toInt(), clicks);
        // Retried because the Flickable may move its content only on later event-loop turns.
        QTRY_COMPARE(root->property("wheels").toInt() > 0, scrolled);
    }
};

QTEST_MAIN(TestActivityArea)
#include "test_activity_area.moc"
