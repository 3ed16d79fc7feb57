/*
 * Checks decideAudioStartup against hand-built AudioStartupFacts. The data rows vary the drivers
 * variable, the config texts and whether sound cards were listed, and each row compares the
 * drivers the policy chose. A separate test checks the log level the policy picks with and without
 * a requested level.
 */
#include "platform/audio_startup.h"

#include <QTest>

using namespace pv;

class TestAudioStartup : public QObject {
    Q_OBJECT
private slots:
    // Without a sound card only the sound server is tried, to keep stderr free of the
    // hardware backends' complaints — unless the user routed the audio somewhere
    // themselves (JACK, a file, another backend), which always wins.
    void driversAreChosenOnlyWhenNobodyElseDid_data() {
        QTest::addColumn<QByteArray>("driversVariable");
        QTest::addColumn<QStringList>("configs");
        QTest::addColumn<bool>("cards");
        QTest::addColumn<QByteArray>("drivers"); // empty: left alone
        const QStringList none;
        QTest::addRow("no card, nothing configured")
            << QByteArray() << none << false << QByteArray("pulse");
        QTest::addRow("a card") << QByteArray() << none << true << QByteArray();
        QTest::addRow("variable set") << QByteArray("jack") << none << false << QByteArray();
        QTest::addRow("config names drivers")
            << QByteArray() << QStringList{"[general]\ndrivers = wave\n[wave]\nfile = /tmp/o.wav\n"}
            << false << QByteArray();
        // A drivers key before any section header still counts as a user choice, so nothing is
        // chosen.
        QTest::addRow("drivers before any section")
            << QByteArray() << QStringList{"drivers=jack,\n"} << false << QByteArray();
        QTest::addRow("second config names drivers")
            << QByteArray() << QStringList{"[general]\nperiod_size = 512\n", "drivers = alsa\n"}
            << false << QByteArray();
        // Only a drivers key under [general] counts: the same key under [pulse] still leaves pulse
        // chosen.
        QTest::addRow("drivers only in another section")
            << QByteArray() << QStringList{"[pulse]\ndrivers = x\n"} << false
            << QByteArray("pulse");
        QTest::addRow("commented out")
            << QByteArray() << QStringList{"# drivers = wave\n"} << false << QByteArray("pulse");
        // Returning to [general] after another section, with an indented key, still counts as
        // naming drivers.
        QTest::addRow("general section again")
            << QByteArray() << QStringList{"[wave]\nfile=x\n[general]\n  drivers = wave\n"} << false
            << QByteArray();
    }
    void driversAreChosenOnlyWhenNobodyElseDid() {
        QFETCH(QByteArray, driversVariable);
        QFETCH(QStringList, configs);
        QFETCH(bool, cards);
        QFETCH(QByteArray, drivers);
        AudioStartupFacts facts;
        facts.driversVariable = driversVariable;
        facts.configTexts = configs;
        facts.soundCardsListed = cards;
        const AudioStartupPolicy policy = decideAudioStartup(facts);
        // value_or maps an unset choice to an empty array, so each row compares one value whether
        // or not drivers were chosen.
        QCOMPARE(policy.drivers.value_or(QByteArray()), drivers);
    }

    void logStaysQuietUnlessALevelWasAskedFor() {
        AudioStartupFacts facts;
        // With no level requested, the policy sets the level to "0".
        QCOMPARE(decideAudioStartup(facts).logLevel.value_or(QByteArray()), QByteArray("0"));
        facts.logLevelVariable = "3";
        // Any requested level leaves logLevel unset rather than overriding it.
        QVERIFY(!decideAudioStartup(facts).logLevel);
    }
};

QTEST_GUILESS_MAIN(TestAudioStartup)
#include "test_audio_startup.moc"
