// Every pop-up, sheet, drop-down list, drawer and dialog of the main window, and the pages
// under them, in the real (offscreen) window over a home on virtual time, in each language:
// no text is cut or wider than its box or its surface, no surface leans on the style's shader
// effects or ripples (the software renderer draws neither), and what a modal surface lays
// over the window is the app's own dim.
#include "home/edit_transactions.h"
#include "home/meter_picker.h"
#include "home/preset_panel.h"
#include "home/volume_panel.h"
#include "home/home_rig.h"
#include "home/practice_session.h"
#include "home/user_questions.h"
#include "l10n/locale_controller.h"
#include "main_window.h"
#include "widgets/theme.h"

#include <QLoggingCategory>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(PulvanoPlugin)
Q_IMPORT_QML_PLUGIN(Pulvano_WidgetsPlugin)

using namespace pv;
using namespace pv::test;
using namespace std::chrono_literals;

namespace {

QList<QQuickItem*> descendants(QQuickItem* root) {
    QList<QQuickItem*> all;
    for (QQuickItem* child : root->childItems())
        all << child << descendants(child);
    return all;
}

// What is wrong with the texts drawn inside `root` that lie, at least partly, inside
// `bounds` (scene coordinates): each as "text: what".
QStringList textFaults(QQuickItem* root, const QRectF& bounds) {
    QStringList faults;
    for (QQuickItem* item : descendants(root)) {
        if (!item->inherits("QQuickText") || !item->isVisible() || item->opacity() <= 0.0)
            continue;
        const QString text = item->property("text").toString();
        if (text.trimmed().isEmpty())
            continue;
        const qreal content = item->property("contentWidth").toReal();
        const int align = item->property("effectiveHorizontalAlignment").toInt();
        const qreal left = align & Qt::AlignRight     ? item->width() - content
                           : align & Qt::AlignHCenter ? (item->width() - content) / 2
                                                      : 0.0;
        const QRectF drawn(item->mapToScene(QPointF(left, 0)), QSizeF(content, item->height()));
        if (!drawn.intersects(bounds))
            continue; // another page, swiped away
        if (item->property("truncated").toBool())
            faults << text + QStringLiteral(": cut");
        else if (content > item->width() + 1.0)
            faults << text + QStringLiteral(": %1 px wide in a box of %2")
                                 .arg(qRound(content))
                                 .arg(qRound(item->width()));
        else if (drawn.left() < bounds.left() - 1.0 || drawn.right() > bounds.right() + 1.0)
            faults << text + QStringLiteral(": reaches past its surface");
    }
    return faults;
}

// Items the software renderer cannot draw, or leaves behind: the style's ripples and
// anything drawn through a shader effect or an effect layer.
QStringList shaderItems(QQuickItem* root) {
    QStringList found;
    for (QQuickItem* item : descendants(root)) {
        const QString type = QString::fromLatin1(item->metaObject()->className());
        auto* layer = qvariant_cast<QObject*>(item->property("layer"));
        if (type.contains(QLatin1String("Ripple")) || item->inherits("QQuickShaderEffect") ||
            (layer && layer->property("enabled").toBool()))
            found << type + QLatin1Char(' ') + item->objectName();
    }
    return found;
}

// The item a pop-up draws in: the parent of its surface.
QQuickItem* popupItem(QObject* popup) {
    auto* background = qvariant_cast<QQuickItem*>(popup->property("background"));
    return background ? background->parentItem() : nullptr;
}

QRectF sceneRect(QQuickItem* item) {
    return QRectF(item->mapToScene(QPointF(0, 0)), item->size());
}

// A language the window shows from its first frame, as a desktop in that language would.
struct Screen {
    // A one-minute training, so that its goal is soon reached.
    HomeRig rig{[](MemoryStore& s) { s.setInt("practiceMinutes", 1); }};
    QuestionHost host{rig.time};
    LocaleController locale;
    QQmlEngine engine;
    std::unique_ptr<QObject> main;
    QQuickWindow* window = nullptr;

    explicit Screen(const QString& language) : locale(rig.store, {language}) {
        rig.home.retranslate();
        main = showMainWindow(engine, rig.home, host, &locale);
        window = qobject_cast<QQuickWindow*>(main.get());
    }

    QQuickItem* item(const QString& name) const { return main->findChild<QQuickItem*>(name); }
    QObject* object(const QString& name) const { return main->findChild<QObject*>(name); }
    void click(QQuickItem* i) {
        QTest::mouseClick(window, Qt::LeftButton, {},
                          i->mapToScene(QPointF(i->width() / 2, i->height() / 2)).toPoint());
    }
    static bool waitOpened(QObject* popup) {
        return popup && QTest::qWaitFor([popup] { return popup->property("opened").toBool(); });
    }
    static bool waitClosed(QObject* popup) {
        return QTest::qWaitFor([popup] { return !popup->property("visible").toBool(); });
    }

    // Everything wrong with an open pop-up: its texts, its shader items, and the dim it lays
    // over the window when it is modal.
    QStringList faultsOf(const QString& name, QObject* popup) const {
        QStringList faults;
        QQuickItem* surface = popupItem(popup);
        if (!surface)
            return {name + QStringLiteral(": no surface")};
        for (const QString& fault : textFaults(surface, sceneRect(surface)))
            faults << name + QStringLiteral(": ") + fault;
        for (const QString& found : shaderItems(surface))
            faults << name + QStringLiteral(": drawn with ") + found;
        if (popup->property("modal").toBool()) {
            // The overlay holds the open pop-ups and, under each modal one, its dim.
            const QColor scrim = QColor::fromRgba(theme::scrim);
            for (QQuickItem* layer : surface->parentItem()->childItems()) {
                const QColor colour = layer->property("color").value<QColor>();
                if (layer->isVisible() && !layer->inherits("QQuickPopupItem") && colour != scrim)
                    faults << name + QStringLiteral(": dimmed with ") +
                                  colour.name(QColor::HexArgb);
            }
        }
        return faults;
    }
    QStringList pageFaults(const QString& name) const {
        QStringList faults;
        const QRectF window(QPointF(0, 0), this->window->size());
        for (const QString& fault : textFaults(this->window->contentItem(), window))
            faults << name + QStringLiteral(": ") + fault;
        return faults;
    }

    // Shows the question the home asked last in the window's dialog.
    QObject* showAsked() {
        host.ask(rig.questions.asked.last());
        QObject* dialog = nullptr;
        QTest::qWaitFor([&] {
            for (QObject* d : main->findChildren<QObject*>(QStringLiteral("autoCloseDialog")))
                if (d->property("opened").toBool())
                    dialog = d;
            return dialog != nullptr;
        });
        return dialog;
    }
    // Closes the dialogs, and answers the home as Esc would.
    void answerAll() {
        host.withdrawAll();
        while (rig.questions.answerOpen(QStringLiteral("escape")))
            rig.time.runDue();
    }
};

} // namespace

class TestSurfaceViews : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The rig's practice log has no folder; its every save says so.
        QLoggingCategory::setFilterRules(QStringLiteral("pulvano.state.warning=false"));
    }

    void everySurfaceFits_data() {
        QTest::addColumn<QString>("language");
        for (const char* language :
             {"de", "en", "es", "fr", "id", "it", "ja", "ko", "pt", "ru", "zh", "zh-Hant"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void everySurfaceFits() {
        QFETCH(QString, language);
        Screen s(language);
        QVERIFY(s.window);
        QVERIFY(QTest::qWaitForWindowExposed(s.window));
        QStringList faults = s.pageFaults(QStringLiteral("home"));

        // The bottom bar's pop-ups and the meter picker.
        const auto openFrom = [&s, &faults](const char* button, const char* popup) {
            s.click(s.item(QLatin1String(button)));
            QObject* opened = s.object(QLatin1String(popup));
            if (!Screen::waitOpened(opened)) {
                faults << QLatin1String(popup) + QStringLiteral(": did not open");
                return;
            }
            faults << s.faultsOf(QLatin1String(popup), opened);
            QTest::keyClick(s.window, Qt::Key_Escape);
            Screen::waitClosed(opened);
        };
        openFrom("volumeButton", "volumeMenu");
        openFrom("meterButton", "meterPicker");
        openFrom("presetsButton", "presetMenu");
        openFrom("timeChip", "statsPanel");

        // The drawer, and each of its drop-down lists open in it.
        QMetaObject::invokeMethod(s.main.get(), "openOptions");
        QObject* drawer = s.object(QStringLiteral("optionsDrawer"));
        QVERIFY(Screen::waitOpened(drawer));
        faults << s.faultsOf(QStringLiteral("drawer"), drawer);
        for (QQuickItem* box : descendants(popupItem(drawer))) {
            if (!box->inherits("QQuickComboBox"))
                continue;
            auto* list = qvariant_cast<QObject*>(box->property("popup"));
            QMetaObject::invokeMethod(list, "open");
            QVERIFY(Screen::waitOpened(list));
            faults << s.faultsOf(box->objectName() + QStringLiteral(" list"), list);
            QMetaObject::invokeMethod(list, "close");
            QVERIFY(Screen::waitClosed(list));
        }
        QTest::keyClick(s.window, Qt::Key_Escape);
        QVERIFY(Screen::waitClosed(drawer));

        // The trainer's page and its range picker.
        s.rig.home.tabs()->requestTabChange(1);
        s.rig.time.runDue();
        QTRY_VERIFY(s.item(QStringLiteral("rangeButton")));
        // The page has slid in all the way.
        QTRY_COMPARE(s.item(QStringLiteral("tabPages"))->property("position").toDouble(), 1.0);
        faults << s.pageFaults(QStringLiteral("trainer"));
        openFrom("rangeButton", "rangePicker");

        // The four questions, as the home asks them.
        PracticeSession& session = *s.rig.home.session();
        session.celebrateHour(2);
        s.rig.time.advance(600ms);
        faults << s.faultsOf(QStringLiteral("congratulation"), s.showAsked());
        s.answerAll();
        QVERIFY(session.clockReady());
        session.askStillThere();
        faults << s.faultsOf(QStringLiteral("still there"), s.showAsked());
        s.answerAll();
        s.rig.home.trainer()->startPractice();
        s.rig.time.runDue();
        s.rig.home.tabs()->requestTabChange(0);
        s.rig.time.runDue();
        QCOMPARE(s.rig.questions.asked.last().kind, QStringLiteral("confirm"));
        faults << s.faultsOf(QStringLiteral("tab switch"), s.showAsked());
        s.answerAll();
        // A one-minute session to its end: the goal is reached and the clicks go on.
        const int asked = int(s.rig.questions.asked.size());
        for (int second = 0; second < 240 && s.rig.questions.asked.size() == asked; ++second)
            s.rig.time.advance(1s);
        QCOMPARE(s.rig.questions.asked.size(), asked + 1);
        faults << s.faultsOf(QStringLiteral("goal reached"), s.showAsked());
        s.answerAll();

        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestSurfaceViews)
#include "test_surface_views.moc"
