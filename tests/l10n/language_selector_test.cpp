// The language drop-down as the options drawer shows it, and QML reading the same table.
#include "l10n/locale_controller.h"
#include "settings/key_value_store.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

// The QML modules are linked statically and must be imported by hand. This lets the engine below
// resolve the Pulvano types from qrc.
Q_IMPORT_QML_PLUGIN(PulvanoPlugin)
Q_IMPORT_QML_PLUGIN(Pulvano_WidgetsPlugin)

using pv::LocaleController;

// Loads the real selector from qrc against a live controller. It checks that both the selector and
// an unrelated qsTrId binding follow each choice.
class LanguageSelectorTest : public QObject {
    Q_OBJECT

    static QString textAt(QObject* selector, int index) {
        QString text;
        // textAt is a QML function with no C++ declaration, so it is reached through the
        // meta-object. text stays empty if the call fails.
        QMetaObject::invokeMethod(selector, "textAt", Q_RETURN_ARG(QString, text),
                                  Q_ARG(int, index));
        return text;
    }

private slots:
    // The style must be set before the first engine loads a Controls type, or it has no effect.
    void initTestCase() { QQuickStyle::setStyle(QStringLiteral("Material")); }

    void choosingSwitchesEveryText() {
        pv::MemoryStore store;
        // System languages are en-US, so the English table is in force and entry 0, Follow system,
        // is selected.
        LocaleController controller(store, {QStringLiteral("en-US")});
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        // Without this connection, qsTrId bindings would keep their old text after a language
        // change.
        connect(&controller, &LocaleController::languageChanged, &engine, &QQmlEngine::retranslate);

        QQmlComponent selectorComponent(
            &engine, QUrl(QStringLiteral("qrc:/Pulvano/controls/LanguageSelector.qml")));
        // Passing the controller as an initial property sets it before the component's bindings
        // first evaluate.
        std::unique_ptr<QObject> selector(selectorComponent.createWithInitialProperties(
            {{QStringLiteral("localeController"), QVariant::fromValue<QObject*>(&controller)}}));
        QVERIFY2(selector, qPrintable(selectorComponent.errorString()));

        QQmlComponent labelComponent(&engine);
        // A bare label bound to one translation id shows that the whole engine was retranslated,
        // not just the selector.
        labelComponent.setData("import QtQuick\nText { text: qsTrId(\"tabPractice\") }", QUrl());
        std::unique_ptr<QObject> label(labelComponent.create());
        QVERIFY2(label, qPrintable(labelComponent.errorString()));

        // Thirteen entries: Follow system plus twelve languages, with Japanese at index 4 as the
        // steps below assume.
        QCOMPARE(selector->property("count").toInt(), 13);
        QCOMPARE(selector->property("currentIndex").toInt(), 0);
        QCOMPARE(selector->property("displayText").toString(), QStringLiteral("Follow system"));
        QCOMPARE(label->property("text").toString(), QStringLiteral("Tempo Trainer"));

        // The user picks 日本語.
        QMetaObject::invokeMethod(selector.get(), "activated", Q_ARG(int, 4));
        // Activating the entry alone must store the tag; the controller is never called directly
        // for this choice.
        QCOMPARE(store.getString(LocaleController::kSettingsKey), QStringLiteral("ja"));
        QCOMPARE(selector->property("currentIndex").toInt(), 4);
        QCOMPARE(selector->property("displayText").toString(), QStringLiteral("日本語"));
        QCOMPARE(label->property("text").toString(), QStringLiteral("テンポトレーニング"));
        // Entry 0 is relabelled in the new table. It is compared with the controller's own text,
        // not with a fixed string.
        QCOMPARE(textAt(selector.get(), 0), controller.localizations().languageSystem());
        QVERIFY(textAt(selector.get(), 0) != QStringLiteral("Follow system"));

        // A hand-edited tag outside the entries selects none and names the language.
        controller.saveLocaleOverride(pv::parseTag(QStringLiteral("pt-BR")));
        // pt-BR resolves to the pt table but has no entry of its own, so no index is selected
        // while the display text still names the language.
        QCOMPARE(selector->property("currentIndex").toInt(), -1);
        QCOMPARE(selector->property("displayText").toString(), QStringLiteral("Português"));
        QCOMPARE(label->property("text").toString(), QStringLiteral("Treino de andamento"));

        // Back to the system language.
        QMetaObject::invokeMethod(selector.get(), "activated", Q_ARG(int, 0));
        // Choosing entry 0 removes the key instead of storing a value.
        QVERIFY(!store.contains(LocaleController::kSettingsKey));
        QCOMPARE(selector->property("currentIndex").toInt(), 0);
        QCOMPARE(selector->property("displayText").toString(), QStringLiteral("Follow system"));
        QCOMPARE(label->property("text").toString(), QStringLiteral("Tempo Trainer"));
    }
};

QTEST_MAIN(LanguageSelectorTest)
#include "language_selector_test.moc"
