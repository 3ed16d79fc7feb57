#include "platform/display_probe.h"

#include <QTest>

using namespace pv;

class TestDisplayProbe : public QObject {
    Q_OBJECT
private slots:
    // A forwarded display (ssh -X gives "localhost:10.0") offers DRI that no client can use;
    // taking it for a graphics card would run Qt Quick on Mesa's software rasteriser.
    void onlyDisplaysWithoutANetworkAreLocal_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("local");
        QTest::addRow("local display") << ":0" << true;
        QTest::addRow("local display and screen") << ":1.0" << true;
        QTest::addRow("explicit unix socket") << "unix:2" << true;
        QTest::addRow("forwarded over ssh") << "localhost:10.0" << false;
        QTest::addRow("remote host") << "studio.example:0" << false;
        QTest::addRow("not a display name") << "nonsense" << false;
    }
    void onlyDisplaysWithoutANetworkAreLocal() {
        QFETCH(QString, name);
        QFETCH(bool, local);
        QCOMPARE(xDisplayIsLocal(name.toStdString()), local);
    }
};

QTEST_GUILESS_MAIN(TestDisplayProbe)
#include "test_display_probe.moc"
