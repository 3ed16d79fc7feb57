/*
 * Drives QuestionDialogs.qml in an offscreen window against a QuestionHost running on ManualTime,
 * so a question's timeout passes only when a test advances the clock. Each test asks the host a
 * question, waits for one opened dialog named autoCloseDialog, closes it by key, button, outside
 * click or elapsed time, and checks the Future returned by ask and the host's open count. Screen
 * owns the clock, host, engine, window and dialogs root; the host is built on the clock declared
 * before it, and the root, declared last, is destroyed first.
 */
#include "core/manual_time.h"
#include "home/user_questions.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(PulvanoPlugin)
Q_IMPORT_QML_PLUGIN(Pulvano_WidgetsPlugin)

using namespace pv;
using namespace std::chrono_literals;

// The dialogs that show the home screen's questions, in a real (offscreen) window, with the
// host on virtual time.
class TestQuestionDialogs : public QObject {
    Q_OBJECT

    struct Screen {
        ManualTime time;
        // The host takes the clock, so time must stay declared above it.
        QuestionHost host{time};
        QQmlEngine engine;
        QQuickWindow window;
        std::unique_ptr<QObject> dialogs;

        Screen() {
            engine.addImportPath(QStringLiteral("qrc:/"));
            window.resize(640, 780);
            QQmlComponent component(
                &engine, QUrl(QStringLiteral("qrc:/Pulvano/dialogs/QuestionDialogs.qml")));
            dialogs.reset(component.createWithInitialProperties(
                {{QStringLiteral("host"), QVariant::fromValue(&host)}}));
            if (!dialogs)
                qWarning() << component.errors();
            // The dialogs root is attached to the window only when it is a visual item; otherwise
            // it is just shown with the window.
            if (auto* item = qobject_cast<QQuickItem*>(dialogs.get()))
                item->setParentItem(window.contentItem());
            window.show();
        }
        // Only dialogs whose opened is true count; a popup clears opened as its exit transition
        // starts, so a closing dialog is already left out.
        QList<QObject*> openDialogs() const {
            QList<QObject*> shown;
            for (QObject* d : dialogs->findChildren<QObject*>(QStringLiteral("autoCloseDialog")))
                if (d->property("opened").toBool())
                    shown << d;
            return shown;
        }
    };

private slots:
    // Every way of closing the message answers once, with how it closed; Enter is ignored
    // where the question says so, and the host's timer closes it unanswered.
    void autoCloseDialogAnswersHowItClosed_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("enterCloses");
        // An invalid QVariant means the question was withdrawn unanswered.
        QTest::addColumn<QVariant>("answer"); // invalid: withdrawn unanswered
        QTest::addColumn<bool>("stillOpen");
        QTest::addRow("enter") << "enter" << true << QVariant("enter") << false;
        // With enterCloses false, Return is ignored: the dialog stays and the future stays
        // pending.
        QTest::addRow("enter not allowed") << "enter" << false << QVariant() << true;
        QTest::addRow("escape") << "escape" << false << QVariant("escape") << false;
        QTest::addRow("button") << "button" << true << QVariant("button") << false;
        // The timeout row advances the clock by the full 5000 ms given to ask.
        QTest::addRow("five seconds") << "timeout" << true << QVariant() << false;
    }
    void autoCloseDialogAnswersHowItClosed() {
        QFETCH(QString, action);
        QFETCH(bool, enterCloses);
        QFETCH(QVariant, answer);
        QFETCH(bool, stillOpen);
        Screen screen;
        QVERIFY(screen.dialogs);
        QVERIFY(QTest::qWaitForWindowExposed(&screen.window));
        // ask takes the dialog kind, the dialog's texts and options, and an optional timeout, and
        // returns a Future that completes once the dialog closes.
        const Future<QVariant> asked = screen.host.ask({QStringLiteral("autoClose"),
                                                        {{"title", "Practice goal reached!"},
                                                         {"body", "Keep going."},
                                                         {"button", "Keep going"},
                                                         {"enterCloses", enterCloses}},
                                                        5000ms});
        QTRY_COMPARE(screen.openDialogs().size(), 1);
        QObject* dialog = screen.openDialogs().first();
        QCOMPARE(dialog->property("title").toString(), QString("Practice goal reached!"));

        if (action == "enter")
            QTest::keyClick(&screen.window, Qt::Key_Return);
        else if (action == "escape")
            QTest::keyClick(&screen.window, Qt::Key_Escape);
        else if (action == "button")
            QMetaObject::invokeMethod(dialog, "closeWith", Q_ARG(QVariant, QVariant("button")));
        else
            screen.time.advance(5000ms);

        if (stillOpen) {
            QCoreApplication::processEvents(); // a wrongly accepted key would close it now
            QCOMPARE(screen.openDialogs().size(), 1);
            QVERIFY(!asked.isDone());
            return;
        }
        QTRY_COMPARE(screen.openDialogs().size(), 0);
        QTRY_VERIFY(asked.isDone()); // answered once the closing transition has run
        QCOMPARE(Future<QVariant>(asked).await_resume(), answer);
        // Once answered, the host no longer counts the question as open.
        QCOMPARE(screen.host.openCount(), 0);
    }

    // "End tempo training?": a press outside does not dismiss it; the filled button
    // confirms.
    void confirmQuestionIgnoresPressesOutside() {
        Screen screen;
        QVERIFY(QTest::qWaitForWindowExposed(&screen.window));
        // std::nullopt gives no timeout, and outsideCloses false makes the dialog ignore presses
        // outside it.
        const Future<QVariant> asked = screen.host.ask({QStringLiteral("confirm"),
                                                        {{"title", "End tempo training?"},
                                                         {"button", "Stay in training"},
                                                         {"confirmButton", "End and switch"},
                                                         {"outsideCloses", false}},
                                                        std::nullopt});
        QTRY_COMPARE(screen.openDialogs().size(), 1);
        // A press near the window's corner, outside the dialog; processEvents then lets any
        // wrongly handled press close it.
        QTest::mouseClick(&screen.window, Qt::LeftButton, {}, QPoint(5, 5));
        QCoreApplication::processEvents();
        QCOMPARE(screen.openDialogs().size(), 1);
        QObject* confirm =
            screen.openDialogs().first()->findChild<QObject*>(QStringLiteral("confirmButton"));
        QVERIFY(confirm && confirm->property("visible").toBool());
        QMetaObject::invokeMethod(confirm, "clicked");
        QTRY_VERIFY(asked.isDone());
        // The confirm button answers "confirm".
        QCOMPARE(asked.value(), QVariant("confirm"));
    }
};

// QTEST_MAIN builds the application and runs each private slot, each _data slot feeding rows to
// its test.
QTEST_MAIN(TestQuestionDialogs)
#include "test_question_dialogs.moc"
