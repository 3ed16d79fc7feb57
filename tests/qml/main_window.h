#pragma once

#include "home/home_page_state.h"
#include "home/user_questions.h"

#include <QDebug>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <memory>

namespace pv::test {

// The app's real main window over a home screen on virtual time, shown; null (with the
// errors logged) when the view cannot be made.
inline std::unique_ptr<QObject> showMainWindow(QQmlEngine& engine, HomePageState& home,
                                               QuestionHost& questions, QObject* locale) {
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Pulvano/frame/Main.qml")));
    std::unique_ptr<QObject> main(component.createWithInitialProperties(
        {{QStringLiteral("home"), QVariant::fromValue(&home)},
         {QStringLiteral("questions"), QVariant::fromValue(&questions)},
         {QStringLiteral("localeController"), QVariant::fromValue(locale)}}));
    auto* window = qobject_cast<QQuickWindow*>(main.get());
    if (!window) {
        qWarning() << component.errors();
        return nullptr;
    }
    window->show();
    return main;
}

// That window with the rest a view test needs around it: a question host on the test's
// scheduler and a stand-in for the locale controller.
struct MainScreen {
    QuestionHost questions;
    QObject locale;
    QQmlEngine engine;
    std::unique_ptr<QObject> main;
    QQuickWindow* window = nullptr;

    MainScreen(HomePageState& home, Scheduler& scheduler) : questions(scheduler) {
        main = showMainWindow(engine, home, questions, &locale);
        window = qobject_cast<QQuickWindow*>(main.get());
    }
};

} // namespace pv::test
