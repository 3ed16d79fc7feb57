#include "widgets/theme.h"
#include "widgets/theme_object.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <cmath>
#include <memory>

Q_IMPORT_QML_PLUGIN(Pulvano_WidgetsPlugin)

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kSide = 520;
constexpr double kDialSize = 340;

// A dark screen with one dial, its tempo in the middle, taking every value it requests as
// the metronome tab does.
const char* kScene = R"(
import QtQuick
import Pulvano.Widgets

Window {
    width: 520; height: 520
    color: Theme.surface
    property alias dial: dial

    LedDial {
        id: dial
        anchors.centerIn: parent
        size: 340
        value: 120
        beatsPerMeasure: 4
        currentBeat: 0
        beatLevels: [3, 1, 1, 1]
        playLevel: 1.0
        flashLevel: 0.8
        playSeconds: 1.25
        onValueRequested: v => value = v

        Column {
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: dial.value
                color: dial.warning ? Theme.warning : dial.accentColor
                font.pixelSize: 56
                font.bold: true
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "BPM"
                color: "#7C8794"
                font.pixelSize: 12
                font.letterSpacing: 3
            }
        }
    }
}
)";

// The pixel on the beat ring in the middle of segment index of a 4/4 dial.
QPoint ringPoint(int index) {
    const double angle = -kPi / 2 + (index + 0.5) * 2 * kPi / 4;
    const double r = 0.955 * kDialSize / 2;
    return {int(std::lround(kSide / 2 + r * std::cos(angle))),
            int(std::lround(kSide / 2 + r * std::sin(angle)))};
}

// The pixel on the knob's inner ring at a canvas angle in degrees (0 at 3 o'clock).
QPoint knobRingPoint(double degrees) {
    const double angle = degrees * kPi / 180.0;
    const double r = 0.6 * kDialSize / 2;
    return {int(std::lround(kSide / 2 + r * std::cos(angle))),
            int(std::lround(kSide / 2 + r * std::sin(angle)))};
}

QString describe(QColor c) {
    return c.name();
}

} // namespace

class TestLedDialRender : public QObject {
    Q_OBJECT

    QQmlEngine engine_;
    std::unique_ptr<QQuickWindow> window_;
    QQuickItem* dial_ = nullptr;

    QImage grab(const QString& name) {
        // The first frame tells the view which renderer it runs on; grab the settled one.
        window_->grabWindow();
        QImage image = window_->grabWindow();
        image.save(QDir::current().filePath(name));
        return image;
    }

private slots:
    void initTestCase() {
        // Qt 6.4 does not look for modules at the resource root by itself.
        engine_.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine_);
        component.setData(kScene, QUrl("qrc:/test/Scene.qml"));
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        window_.reset(qobject_cast<QQuickWindow*>(root.release()));
        QVERIFY(window_);
        dial_ = window_->property("dial").value<QQuickItem*>();
        QVERIFY(dial_);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    void cleanupTestCase() { window_.reset(); }

    // The theme answers before any window shows; the answer must match the renderer the
    // shown window really draws with (a platform without OpenGL falls back to software
    // although OpenGL was asked for).
    void themeKnowsTheRenderer() {
        const bool drawnInSoftware =
            !QSGRendererInterface::isApiRhiBased(window_->rendererInterface()->graphicsApi());
        QCOMPARE(pv::ThemeObject().softwareScene(), drawnInSoftware);
    }

    // Every case starts from a playing 4/4 dial on its first beat.
    void init() {
        dial_->setProperty("warning", false);
        dial_->setProperty("currentBeat", 0);
        dial_->setProperty("flashLevel", 0.8);
        dial_->setProperty("shaderAvailable", true);
        dial_->setProperty("enabled", true);
        dial_->setProperty("interactive", true);
        dial_->setProperty("progress", QVariant());
        dial_->setProperty("beatsPerMeasure", 4);
        dial_->setProperty("playLevel", 1.0);
    }

    void litDownbeat() {
        const QImage image = grab("led_dial_4_4.png");
        QCOMPARE(image.size() / image.devicePixelRatio(), QSize(kSide, kSide));

        const QColor lit = image.pixelColor(ringPoint(0));
        QVERIFY2(lit.blue() > 200 && lit.green() > 200 && lit.red() < 170,
                 qPrintable(describe(lit)));
        const QColor idle = image.pixelColor(ringPoint(2));
        QVERIFY2(idle.value() < 110 && idle.saturation() < 120, qPrintable(describe(idle)));
        // Outside the dial: the background, lightened at most by the glow.
        const QColor corner = image.pixelColor(5, 5);
        QCOMPARE(corner, QColor::fromRgba(pv::theme::surface));
        // The inner ring glows in the accent colour, painted or from the glow program.
        const QColor knobRing = image.pixelColor(kSide / 2 + int(0.6 * kDialSize / 2), kSide / 2);
        QVERIFY2(knobRing.blue() > 150 && knobRing.blue() > knobRing.red() + 60,
                 qPrintable(describe(knobRing)));
    }

    void orangeMode() {
        dial_->setProperty("warning", true);
        dial_->setProperty("currentBeat", 1);
        dial_->setProperty("flashLevel", 0.0);
        const QImage image = grab("led_dial_orange.png");
        const QColor lit = image.pixelColor(ringPoint(1));
        QVERIFY2(lit.red() > 220 && lit.green() > 130 && lit.green() < 200 && lit.blue() < 110,
                 qPrintable(describe(lit)));
        const QColor idle = image.pixelColor(ringPoint(3));
        QVERIFY2(idle.red() > idle.blue() + 30 && idle.value() < 150, qPrintable(describe(idle)));
    }

    // Vertical drags and the wheel reach the caller through valueRequested; a disabled dial
    // fades and ignores them, a display-only one ignores them without fading.
    void pointerInput() {
        dial_->setProperty("value", 120);
        QSignalSpy requests(dial_, SIGNAL(valueRequested(int)));
        const QPoint start(kSide / 2 + 60, kSide / 2 + 40);
        QTest::mousePress(window_.get(), Qt::LeftButton, {}, start);
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(window_.get(), start - QPoint(0, 7 * step));
        QTest::mouseRelease(window_.get(), Qt::LeftButton, {}, start - QPoint(0, 70));
        QCOMPARE(dial_->property("value").toInt(), 130);
        QCOMPARE(requests.size(), 10);

        auto wheel = [&](QPoint angleDelta) {
            QWheelEvent event(QPointF(start), window_->mapToGlobal(QPointF(start)), {}, angleDelta,
                              Qt::NoButton, {}, Qt::NoScrollPhase, false);
            QGuiApplication::sendEvent(window_.get(), &event);
        };
        wheel({0, 120});
        QCOMPARE(dial_->property("value").toInt(), 131);
        wheel({120, 0});
        QCOMPARE(dial_->property("value").toInt(), 130);

        dial_->setProperty("enabled", false);
        QCOMPARE(dial_->opacity(), 0.55);
        wheel({0, 120});
        QCOMPARE(dial_->property("value").toInt(), 130);

        dial_->setProperty("enabled", true);
        dial_->setProperty("interactive", false);
        QCOMPARE(dial_->opacity(), 1.0);
        wheel({0, 120});
        QTest::mousePress(window_.get(), Qt::LeftButton, {}, start);
        QTest::mouseMove(window_.get(), start - QPoint(0, 70));
        QTest::mouseRelease(window_.get(), Qt::LeftButton, {}, start - QPoint(0, 70));
        QCOMPARE(dial_->property("value").toInt(), 130);
    }

    // Without the glow program the dial paints its own glows and still renders whole.
    void withoutShader() {
        dial_->setProperty("shaderAvailable", false);
        dial_->setProperty("flashLevel", 1.0);
        const QImage image = grab("led_dial_no_shader.png");
        const QColor knobRing = image.pixelColor(kSide / 2 + int(0.6 * kDialSize / 2), kSide / 2);
        QVERIFY2(knobRing.blue() > 150 && knobRing.blue() > knobRing.red() + 60,
                 qPrintable(describe(knobRing)));
        const QColor lit = image.pixelColor(ringPoint(0));
        QVERIFY2(lit.blue() > 200 && lit.green() > 200, qPrintable(describe(lit)));
    }

    // The trainer's dial fills its inner ring clockwise from 12 o'clock with the progress.
    void trainerProgress() {
        dial_->setProperty("interactive", false);
        dial_->setProperty("progress", 0.25);
        const QImage image = grab("led_dial_trainer.png");
        const QColor filled = image.pixelColor(knobRingPoint(-45));
        QVERIFY2(filled.blue() > 150 && filled.blue() > filled.red() + 60,
                 qPrintable(describe(filled)));
        const QColor track = image.pixelColor(knobRingPoint(135));
        QVERIFY2(track.value() < 90, qPrintable(describe(track)));
    }

    // Stopped in 12/8: nothing lit, yet the downbeat keeps its soft glow.
    void idleTwelveEight() {
        dial_->setProperty("beatsPerMeasure", 12);
        dial_->setProperty("currentBeat", -1);
        dial_->setProperty("playLevel", 0.0);
        dial_->setProperty("flashLevel", 0.0);
        const QImage image = grab("led_dial_idle_12_8.png");
        auto segmentMiddle = [](int index) {
            const double angle = -kPi / 2 + (index + 0.5) * 2 * kPi / 12;
            const double r = 0.955 * kDialSize / 2;
            return QPoint(int(std::lround(kSide / 2 + r * std::cos(angle))),
                          int(std::lround(kSide / 2 + r * std::sin(angle))));
        };
        const QColor downbeat = image.pixelColor(segmentMiddle(0));
        const QColor other = image.pixelColor(segmentMiddle(6));
        QVERIFY2(downbeat.blue() > other.blue() + 60 && downbeat.green() > other.green() + 40,
                 qPrintable(describe(downbeat) + " vs " + describe(other)));
        QVERIFY2(other.value() < 90, qPrintable(describe(other)));
    }
};

QTEST_MAIN(TestLedDialRender)
#include "test_led_dial_render.moc"
