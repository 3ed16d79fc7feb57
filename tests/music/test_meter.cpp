/*
 * Checks the meter helpers: each time signature's label and default per-beat accent levels, name
 * lookups that round-trip or fall back, level cycling, and decoding and encoding of levels as
 * JSON. Data-driven slots pair a _data table with a slot that fetches each row. Levels run 0 to 3,
 * and every default shown starts with 3 on the first beat.
 */
#include "music/meter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace pv;

class TestMeter : public QObject {
    Q_OBJECT
private slots:
    void defaultLevels_data() {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QList<int>>("levels");
        // member is the name timeSignatureByName accepts; levels holds one entry per beat, so its
        // size must equal beats().
        QTest::addRow("1/4") << "oneFour"
                             << "1/4" << QList<int>{3};
        QTest::addRow("4/4") << "fourFour"
                             << "4/4" << QList<int>{3, 1, 2, 1};
        QTest::addRow("7/8") << "sevenEight"
                             << "7/8" << QList<int>{3, 1, 1, 2, 1, 2, 1};
        QTest::addRow("12/8") << "twelveEight"
                              << "12/8" << QList<int>{3, 1, 1, 2, 1, 1, 2, 1, 1, 2, 1, 1};
        QTest::addRow("3/2") << "threeTwo"
                             << "3/2" << QList<int>{3, 1, 1};
    }
    void defaultLevels() {
        QFETCH(QString, member);
        QFETCH(QString, label);
        QFETCH(QList<int>, levels);
        // The one-argument lookup returns an optional-like value, so it is checked before being
        // dereferenced.
        const auto ts = timeSignatureByName(member);
        QVERIFY(ts);
        QCOMPARE(pv::label(*ts), label);
        QCOMPARE(beats(*ts), levels.size());
        QCOMPARE(pv::defaultLevels(*ts), levels);
    }

    void memberNamesRoundTripAndFallBack() {
        // Pins how many time signatures and subdivisions exist, so adding one shows up here and in
        // the round-trip loops.
        QCOMPARE(int(allTimeSignatures.size()), 15);
        QCOMPARE(int(allSubdivisions.size()), 8);
        for (auto ts : allTimeSignatures)
            QCOMPARE(timeSignatureByName(memberName(ts), TimeSignature::oneFour), ts);
        for (auto sub : allSubdivisions)
            QCOMPARE(subdivisionByName(memberName(sub), Subdivision::eighth), sub);
        for (auto t : allTimbres)
            QCOMPARE(timbreByName(memberName(t), ClickTimbre::tick), t);
        QCOMPARE(timeSignatureByName("FourFour", TimeSignature::fourFour), TimeSignature::fourFour);
        // An empty or unknown name gives back the fallback passed in.
        QCOMPARE(timeSignatureByName("", TimeSignature::sixEight), TimeSignature::sixEight);
        QCOMPARE(timbreByName("gong", ClickTimbre::beepHigh), ClickTimbre::beepHigh);
        QCOMPARE(glyph(Subdivision::quintuplet), QString::fromUtf8("♪⁵"));
        QCOMPARE(glyph(Subdivision::thirtySecond), QString::fromUtf8("♬♬"));
        QVERIFY(swingApplies(Subdivision::eighth) && swingApplies(Subdivision::sixteenth));
        QVERIFY(!swingApplies(Subdivision::triplet) && !swingApplies(Subdivision::quarter));
    }

    void cycleLevel() {
        // Each call steps a level down by one, and 0 wraps back to 3.
        QCOMPARE(pv::cycleLevel(3), 2);
        QCOMPARE(pv::cycleLevel(2), 1);
        QCOMPARE(pv::cycleLevel(1), 0);
        QCOMPARE(pv::cycleLevel(0), 3);
    }

    void decodeLevels_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("meter");
        QTest::addColumn<QList<int>>("expected");
        // Values are clamped to 0..3 and fractions truncated: 5 becomes 3, -1 becomes 0, 2.7
        // becomes 2.
        QTest::addRow("clamped and truncated") << "[5,-1,2.7,1]"
                                               << "fourFour" << QList<int>{3, 0, 2, 1};
        // A wrong-length array, a non-number entry or a non-array all yield the meter's default
        // levels instead.
        QTest::addRow("wrong length") << "[3,1,1]"
                                      << "fourFour" << QList<int>{3, 1, 2, 1};
        QTest::addRow("not numbers") << R"(["a",1,2,1])"
                                     << "fourFour" << QList<int>{3, 1, 2, 1};
        QTest::addRow("not an array") << R"({"a":1})"
                                      << "threeFour" << QList<int>{3, 1, 1};
        QTest::addRow("kept") << "[0,0,3]"
                              << "threeFour" << QList<int>{0, 0, 3};
    }
    void decodeLevels() {
        QFETCH(QString, json);
        QFETCH(QString, meter);
        QFETCH(QList<int>, expected);
        const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8());
        // Wrapped in a QJsonValue because decodeLevels takes a value, whether it holds an array or
        // an object.
        const QJsonValue value = doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
        QCOMPARE(pv::decodeLevels(value, *timeSignatureByName(meter)), expected);
    }

    void encodeLevels() {
        // encodeLevels returns a value holding an array, which is unwrapped to build the document.
        const QJsonDocument doc(pv::encodeLevels({3, 1, 2, 1}).toArray());
        QCOMPARE(doc.toJson(QJsonDocument::Compact), QByteArray("[3,1,2,1]"));
    }
};

QTEST_GUILESS_MAIN(TestMeter)
#include "test_meter.moc"
