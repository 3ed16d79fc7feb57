// The tuner page in a real (offscreen) window over its state, a real engine on a scripted
// device and virtual time: pegs play their string, the lists choose, Esc cancels, X keeps,
// and no key reaches the screen behind the page.
#include "audio/metronome_engine.h"
#include "core/manual_time.h"
#include "l10n/app_localizations.h"
#include "settings/recording_store.h"
#include "support/scripted_audio_device.h"
#include "support/scripted_capture.h"
#include "tuner/headstock_painter.h"
#include "tuner/pluck_testing.h"
#include "tuner/tuner_page.h"

#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>
#include <cmath>

Q_IMPORT_QML_PLUGIN(PulvanoPlugin)
Q_IMPORT_QML_PLUGIN(Pulvano_WidgetsPlugin)

using namespace pv;
using test::pluckOf;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(pv::TunerInstrument)

namespace {

// The page over a stand-in for the home screen that counts the keys reaching it.
const char* const kScene = R"(
import QtQuick
import QtQuick.Controls.Material
import Pulvano

FocusScope {
    id: home
    Material.theme: Material.Dark
    Material.accent: "#3EE7F2"
    required property TunerPageState tuner
    property int keysSeen: 0
    width: 640
    height: 780
    focus: true
    Keys.onPressed: home.keysSeen++
    TunerPage {
        anchors.fill: parent
        tuner: home.tuner
    }
}
)";

// A clear cyan, as the lit string is drawn; a thin line blends with what lies under it,
// so only the hue and a clear saturation count. The grey strings have hardly any.
bool isAccent(QColor c) {
    const QColor hsv = c.toHsv();
    return hsv.hue() >= 170 && hsv.hue() <= 200 && hsv.saturationF() > 0.45f &&
           hsv.valueF() > 0.45f;
}

// The warning orange of a needle off the note.
bool isWarning(QColor c) {
    const QColor hsv = c.toHsv();
    return hsv.hue() >= 20 && hsv.hue() <= 45 && hsv.saturationF() > 0.45f && hsv.valueF() > 0.6f;
}

struct Screen {
    ManualTime time;
    test::ScriptedAudioDevice device;
    MetronomeEngine engine{device, time, time};
    test::RecordingStore store;
    test::ScriptedCapture mic{time};
    std::unique_ptr<TunerPageState> tuner;
    QQmlEngine qml;
    QQuickWindow window;
    std::unique_ptr<QObject> home;

    explicit Screen(std::function<void(MemoryStore&)> stored = {}) {
        if (stored)
            stored(store.values);
        tuner = std::make_unique<TunerPageState>(engine, store, time, mic, time);
        qml.addImportPath(QStringLiteral("qrc:/"));
        window.resize(640, 780);
        QQmlComponent component(&qml);
        component.setData(kScene, QUrl(QStringLiteral("qrc:/test/TunerScene.qml")));
        home.reset(component.createWithInitialProperties(
            {{QStringLiteral("tuner"), QVariant::fromValue(tuner.get())}}));
        if (!home) {
            qWarning() << component.errors();
            return;
        }
        qobject_cast<QQuickItem*>(home.get())->setParentItem(window.contentItem());
        window.show();
    }
    ~Screen() {
        home.reset();
        tuner.reset();
    }
    // Items a Repeater makes are children of their parent item only, not of its object.
    template <typename T = QQuickItem> T* find(const QString& name) const {
        return qobject_cast<T*>(findIn(qobject_cast<QQuickItem*>(home.get()), name));
    }
    static QQuickItem* findIn(QQuickItem* item, const QString& name) {
        if (item->objectName() == name)
            return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = findIn(child, name))
                return found;
        return nullptr;
    }
    void click(QQuickItem* item) {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
    }
    // An entry of one of the three lists.
    QQuickItem* entry(const QString& list, int index) const {
        auto* view = findIn(find(list), QStringLiteral("choices"));
        // Scrolled into view, as a user would.
        QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, index),
                                  Q_ARG(int, 4 /* ListView.Contain */));
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item),
                                  Q_ARG(int, index));
        return item;
    }
    QByteArray sounding() const { return test::soundingTone(device); }
    QImage grab(const QString& name) {
        // The first frame tells the views which renderer they run on; grab the settled one.
        window.grabWindow();
        QImage image = window.grabWindow();
        image.save(QDir::current().filePath(name));
        return image;
    }
};

} // namespace

class TestTunerPageView : public QObject {
    Q_OBJECT
    std::optional<AppLocalizations> english = AppLocalizations::load(QStringLiteral("en"));

private slots:
    void initTestCase() {
        QVERIFY(english);
        QCoreApplication::installTranslator(english->translator());
    }

    // A peg plays its string and a second press stops it; the instrument buttons and the
    // lists change the selection the pegs play.
    void pegsAndChoices() {
        Screen screen;
        QVERIFY(screen.home);
        QVERIFY(QTest::qWaitForWindowExposed(&screen.window));
        QTRY_VERIFY(screen.find("peg5"));

        screen.click(screen.find("peg5"));
        screen.time.runDue();
        QCOMPARE(screen.sounding(), pluckOf(TunerInstrument::guitar, 40, 440));
        QTRY_COMPARE(screen.find("readout")->property("text").toString(),
                     QStringLiteral("E2 · 82.4 Hz"));
        screen.click(screen.find("peg5"));
        screen.time.runDue();
        QCOMPARE(screen.sounding(), QByteArray());
        QTRY_COMPARE(screen.find("readout")->property("text").toString(), QString());

        screen.click(screen.find("instrument2"));
        QCOMPARE(screen.tuner->selection().instrument, TunerInstrument::ukulele);
        QTRY_VERIFY(!screen.find("peg4"));
        QTRY_VERIFY(screen.entry("tuningList", 1));
        screen.click(screen.entry("tuningList", 1)); // "Low G"
        QCOMPARE(screen.tuner->selection().tuningIx, 1);
        screen.click(screen.entry("pitchList", 0));
        QCOMPARE(screen.tuner->selection().refHz, 432);
        QTRY_VERIFY(screen.find("peg3"));
        screen.click(screen.find("peg3"));
        screen.time.runDue();
        QCOMPARE(screen.sounding(), pluckOf(TunerInstrument::ukulele, 55, 432));

        screen.click(screen.find("instrument1"));
        screen.time.runDue();
        QCOMPARE(screen.sounding(), QByteArray());
        QTRY_VERIFY(screen.entry("countList", 1));
        screen.click(screen.entry("countList", 1));
        QCOMPARE(screen.tuner->selection().count, 5);
        QTRY_VERIFY(screen.find("peg4"));
    }

    // Esc cancels and X keeps; keys the page does not use, Esc held down included, never
    // reach the screen behind it.
    void closes_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("kept");
        QTest::addRow("Esc") << "escape" << false;
        QTest::addRow("Esc held down") << "escapeRepeat" << false;
        QTest::addRow("X") << "x" << true;
    }
    void closes() {
        QFETCH(QString, how);
        QFETCH(bool, kept);
        Screen screen;
        QVERIFY(screen.home);
        QVERIFY(QTest::qWaitForWindowExposed(&screen.window));
        QSignalSpy closed(screen.tuner.get(), &TunerPageState::closed);
        QTRY_VERIFY(screen.entry("tuningList", 7));
        screen.click(screen.entry("tuningList", 7)); // DADGAD
        QCOMPARE(screen.tuner->selection().tuningIx, 7);
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Up, Qt::Key_Right, Qt::Key_Return})
            QTest::keyClick(&screen.window, key);
        QTest::keyClick(&screen.window, Qt::Key_Escape, Qt::ShiftModifier);
        QVERIFY(!screen.tuner->closing());

        if (how == "x") {
            screen.click(screen.find("tunerClose"));
        } else {
            QTest::keyClick(&screen.window, Qt::Key_Escape);
            if (how == "escapeRepeat")
                for (int i = 0; i < 3; ++i) {
                    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(),
                                     true);
                    QGuiApplication::sendEvent(&screen.window, &repeat);
                }
        }
        screen.time.runDue();
        QCOMPARE(closed.count(), 1);
        QCOMPARE(screen.tuner->selection().tuningIx, kept ? 7 : 0);
        QCOMPARE(screen.store.getInt(tunerKeys::tuning).value_or(-1), kept ? 7 : 0);
        QCOMPARE(screen.home->property("keysSeen").toInt(), 0);
    }

    // The drawn headstock for each instrument: the sounding string is lit in the accent
    // colour from its nut to its own peg, the others stay grey.
    void headstockRendering_data() {
        QTest::addColumn<QString>("instrument");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("active");
        QTest::addRow("guitar 6") << "guitar" << 6 << 5;
        QTest::addRow("bass 4") << "bass" << 4 << 0;
        QTest::addRow("ukulele") << "ukulele" << 4 << 2;
        QTest::addRow("guitar 8") << "guitar" << 8 << 7;
    }
    void headstockRendering() {
        QFETCH(QString, instrument);
        QFETCH(int, count);
        QFETCH(int, active);
        Screen screen([&](MemoryStore& s) {
            s.setString(tunerKeys::instrument, instrument);
            s.setInt(tunerKeys::count, count);
        });
        QVERIFY(screen.home);
        QVERIFY(QTest::qWaitForWindowExposed(&screen.window));
        QTRY_VERIFY(screen.find(QStringLiteral("peg%1").arg(active)));
        screen.tuner->selectString(active);
        screen.time.advance(400ms); // past the pluck's flash
        auto* painter = screen.find<HeadstockPainter>("headstock");
        QVERIFY(painter);
        QCOMPARE(painter->layout().count(), count);

        const QImage image =
            screen.grab(QStringLiteral("tuner_%1_%2.png").arg(instrument).arg(count));
        QVERIFY(!image.isNull());
        const qreal dpr = image.devicePixelRatio();
        const HeadstockLayout& l = painter->layout();
        for (int i = 0; i < count; ++i) {
            // Just above the nut on the way to its peg (the peg button may cover the rest).
            const QPointF nut(l.nutX[i], l.nutY);
            const QPointF towardsPeg = l.pegCentres[i] - nut;
            const QPointF mid = painter->mapToScene(
                nut + towardsPeg * (10 / std::hypot(towardsPeg.x(), towardsPeg.y())));
            const QColor c = image.pixelColor((mid * dpr).toPoint());
            QVERIFY2(isAccent(c) == (i == active),
                     qPrintable(QStringLiteral("string %1: %2").arg(i + 1).arg(c.name())));
        }
    }

    // Listen on, a note heard in tune and out of tune: the note, octave, frequency and cents
    // in text, the needle where the cents put it on the bar and coloured by whether the note
    // is in tune, and the nearest string lit on the headstock. Nothing heard: no needle.
    void listening_data() {
        QTest::addColumn<double>("cents");
        QTest::addColumn<QString>("centsText");
        QTest::addColumn<QString>("hzText");
        QTest::addRow("in tune") << 1.0 << "+1 \u00A2"
                                 << "110.1 Hz";
        QTest::addRow("12 cents sharp") << 12.0 << "+12 \u00A2"
                                        << "110.8 Hz";
        QTest::addRow("31 cents flat") << -31.0 << "\u221231 \u00A2"
                                       << "108.0 Hz";
    }
    void listening() {
        QFETCH(double, cents);
        QFETCH(QString, centsText);
        QFETCH(QString, hzText);
        const bool inTune = std::abs(cents) <= TunerPageState::inTuneCentsLimit;
        Screen screen;
        QVERIFY(screen.home);
        QVERIFY(QTest::qWaitForWindowExposed(&screen.window));
        screen.mic.sound = test::harmonicNote(110.0 * std::pow(2.0, cents / 1200), 1.0);
        QTRY_VERIFY(screen.find("listenSwitch"));
        QVERIFY(!screen.find("listenMeter")->isVisible());
        screen.click(screen.find("listenSwitch"));
        QVERIFY(screen.tuner->listening());
        QVERIFY(screen.mic.isOpen());
        screen.time.advance(900ms);

        QTRY_COMPARE(screen.find("heardName")->property("text").toString(), QStringLiteral("A"));
        QCOMPARE(screen.find("heardOctave")->property("text").toString(), QStringLiteral("2"));
        QCOMPARE(screen.find("heardHz")->property("text").toString(), hzText);
        QCOMPARE(screen.find("heardCents")->property("text").toString(), centsText);
        QTRY_VERIFY(screen.find("peg4")->property("active").toBool());

        auto* bar = screen.find("centsBar");
        auto* painter = screen.find<HeadstockPainter>("headstock");
        QVERIFY(bar && painter);
        const QImage image =
            screen.grab(QStringLiteral("tuner_listen_%1.png")
                            .arg(QString(QTest::currentDataTag()).replace(' ', '_')));
        const qreal dpr = image.devicePixelRatio();
        const auto at = [&](QQuickItem* item, QPointF p) {
            return image.pixelColor((item->mapToScene(p) * dpr).toPoint());
        };
        // The needle at its cents, in the colour of its verdict; the bar's middle is the
        // in-tune band (the needle covers it when in tune).
        const double needleX = bar->width() * (cents + 50) / 100;
        const QColor needle = at(bar, {needleX, bar->height() / 2});
        QVERIFY2(inTune ? isAccent(needle) : isWarning(needle), qPrintable(needle.name()));
        const QColor band = at(bar, {bar->width() / 2 + 0.5, 3});
        QVERIFY2(isAccent(band) || band.toHsv().hue() >= 170, qPrintable(band.name()));
        const QColor farEnd = at(bar, {bar->width() * (cents > 0 ? 0.1 : 0.9), bar->height() / 2});
        QVERIFY2(!isAccent(farEnd) && !isWarning(farEnd), qPrintable(farEnd.name()));
        // The A string lit from its nut, the E string beside it not.
        const HeadstockLayout& l = painter->layout();
        for (int i : {4, 5}) {
            const QPointF nut(l.nutX[i], l.nutY);
            const QPointF towardsPeg = l.pegCentres[i] - nut;
            const QColor c =
                at(painter, nut + towardsPeg * (10 / std::hypot(towardsPeg.x(), towardsPeg.y())));
            QVERIFY2(isAccent(c) == (i == 4),
                     qPrintable(QStringLiteral("string %1: %2").arg(i + 1).arg(c.name())));
        }

        // The note has died away: held for about a second, then nothing is shown.
        screen.time.advance(2000ms);
        QTRY_VERIFY(!screen.find("needle")->isVisible());
        QVERIFY(!screen.find("peg4")->property("active").toBool());
        QVERIFY(screen.find("listenMeter")->isVisible());
    }

    // A microphone that stops sending: the meter goes, the line says so, the switch is off.
    void microphoneStops() {
        Screen screen;
        QVERIFY(screen.home);
        QVERIFY(QTest::qWaitForWindowExposed(&screen.window));
        screen.mic.sound = test::harmonicNote(110.0);
        screen.mic.stopsAfterMicros = 700'000;
        QTRY_VERIFY(screen.find("listenSwitch"));
        screen.click(screen.find("listenSwitch"));
        screen.time.advance(1000ms);
        QTRY_VERIFY(screen.find("needle")->isVisible());
        screen.time.advance(500ms);
        QTRY_VERIFY(!screen.find("listenMeter")->isVisible());
        QCOMPARE(screen.find("listenProblem")->property("text").toString(),
                 QStringLiteral("The microphone stopped sending sound"));
        QVERIFY(screen.find("listenProblem")->isVisible());
        QVERIFY(!screen.find("listenSwitch")->property("checked").toBool());
        screen.grab(QStringLiteral("tuner_listen_stopped.png"));
    }
};

QTEST_MAIN(TestTunerPageView)
#include "test_tuner_page_view.moc"
