#include <QQmlEngine>
#include <QtQml/QQmlExtensionPlugin>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(PulvanoPlugin)
Q_IMPORT_QML_PLUGIN(Pulvano_WidgetsPlugin)

class Setup : public QObject {
    Q_OBJECT
public slots:
    // The app's static QML modules serve their files from resources.
    void qmlEngineAvailable(QQmlEngine* engine) { engine->addImportPath(QStringLiteral("qrc:/")); }
};

QUICK_TEST_MAIN_WITH_SETUP(qml_views, Setup)
#include "qml_test_main.moc"
