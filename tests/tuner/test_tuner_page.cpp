#include "audio/metronome_engine.h"
#include "core/manual_time.h"
#include "settings/recording_store.h"
#include "support/scripted_audio_device.h"
#include "tuner/pluck_testing.h"
#include "tuner/tuner_page.h"
#include "tuner/tuner_page_world.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace pv;
using test::pluckOf;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(pv::TunerInstrument)

namespace {

const QStringList oneWrite{tunerKeys::instrument, tunerKeys::count, tunerKeys::tuning,
                           tunerKeys::refHz};

QStringList writes(int n) {
    QStringList all;
    for (int i = 0; i < n; ++i)
        all += oneWrite;
    return all;
}

// A stored value as the test table gives it: absent, a text or an integer.
void put(test::RecordingStore& store, const QString& key, const QVariant& value) {
    if (value.typeId() == QMetaType::QString)
        store.values.setString(key, value.toString());
    else if (value.isValid())
        store.values.setInt(key, value.toLongLong());
}

TunerSelection stored(const test::RecordingStore& store) {
    TunerSelection s;
    s.instrument = instrumentFromName(store.getString(tunerKeys::instrument).value_or(""))
                       .value_or(TunerInstrument::guitar);
    s.count = int(store.getInt(tunerKeys::count).value_or(-1));
    s.tuningIx = int(store.getInt(tunerKeys::tuning).value_or(-1));
    s.refHz = int(store.getInt(tunerKeys::refHz).value_or(-1));
    return s;
}

} // namespace

// The tuner page's state over an in-memory store that records its writes, and a real engine
// on a scripted device, in virtual time.
class TestTunerPage : public QObject, test::TunerPageWorld {
    Q_OBJECT

    void open() { page = std::make_unique<TunerPageState>(*engine, *store, *time); }
    int plays() const { return int(device->log.filter(QRegularExpression("^play ")).size()); }
    void completeAllWrites() {
        while (store->completeNext()) {
        }
    }

private slots:
    void init() { make(); }
    void cleanup() { clear(); }

    // Each key falls back on its own; the page shows the result from the start, before any
    // event is handled.
    void loadChecksEachKey_data() {
        QTest::addColumn<QVariant>("instrument");
        QTest::addColumn<QVariant>("count");
        QTest::addColumn<QVariant>("tuning");
        QTest::addColumn<QVariant>("refHz");
        QTest::addColumn<TunerInstrument>("wantInstrument");
        QTest::addColumn<int>("wantCount");
        QTest::addColumn<int>("wantTuning");
        QTest::addColumn<int>("wantRefHz");
        const QVariant none;
        const auto g = TunerInstrument::guitar;
        QTest::addRow("nothing stored") << none << none << none << none << g << 6 << 0 << 440;
        QTest::addRow("all valid") << QVariant("guitar") << QVariant(7) << QVariant(1)
                                   << QVariant(432) << g << 7 << 1 << 432;
        QTest::addRow("bass with 6 strings opens with 4")
            << QVariant("bass") << QVariant(6) << QVariant(2) << QVariant(441)
            << TunerInstrument::bass << 4 << 2 << 441;
        QTest::addRow("unknown instrument is the guitar, the rest kept")
            << QVariant("banjo") << QVariant(7) << QVariant(1) << QVariant(445) << g << 7 << 1
            << 445;
        QTest::addRow("tuning 9 for guitar 6 is DADGAD")
            << QVariant("guitar") << QVariant(6) << QVariant(9) << none << g << 6 << 7 << 440;
        QTest::addRow("tuning clamped to the count's list")
            << QVariant("ukulele") << QVariant(4) << QVariant(5) << QVariant(446)
            << TunerInstrument::ukulele << 4 << 1 << 446;
        QTest::addRow("negative tuning")
            << none << none << QVariant(-3) << none << g << 6 << 0 << 440;
        QTest::addRow("437 Hz is not offered")
            << QVariant("bass") << QVariant(5) << QVariant(0) << QVariant(437)
            << TunerInstrument::bass << 5 << 0 << 440;
        QTest::addRow("values of another kind")
            << QVariant(1) << QVariant("7") << QVariant("2") << QVariant(442) << g << 6 << 0 << 442;
        // Numbers beyond int must not wrap onto a valid value (2^32 + 440 would read as 440).
        QTest::addRow("huge numbers")
            << QVariant("guitar") << QVariant((qint64(1) << 32) + 7) << QVariant((qint64(1) << 40))
            << QVariant((qint64(1) << 32) + 442) << g << 6 << 7 << 440;
    }
    void loadChecksEachKey() {
        QFETCH(QVariant, instrument);
        QFETCH(QVariant, count);
        QFETCH(QVariant, tuning);
        QFETCH(QVariant, refHz);
        QFETCH(TunerInstrument, wantInstrument);
        QFETCH(int, wantCount);
        QFETCH(int, wantTuning);
        QFETCH(int, wantRefHz);
        put(*store, tunerKeys::instrument, instrument);
        put(*store, tunerKeys::count, count);
        put(*store, tunerKeys::tuning, tuning);
        put(*store, tunerKeys::refHz, refHz);
        open();
        const TunerSelection want{wantInstrument, wantCount, wantTuning, wantRefHz};
        QCOMPARE(page->selection(), want);
        QCOMPARE(page->initialSelection(), want);
        QCOMPARE(page->instrumentIndex(), int(wantInstrument));
        QCOMPARE(page->stringCountChoices().at(page->countIndex()), wantCount);
        QCOMPARE(page->refPitchLabels().at(page->refPitchIndex()),
                 QString::number(wantRefHz) + " Hz");
        QCOMPARE(page->noteNames().size(), wantCount);
        QVERIFY(store->written.isEmpty()); // loading writes nothing back
    }

    // Every change is written whole, one write after the other, in the order made; a
    // failed key neither stops the rest of its write nor the writes after it.
    void changesWrittenInOrder() {
        store->holdWrites = true;
        open();
        page->selectTuning(1);   // Drop D
        page->selectRefPitch(0); // 432 Hz
        page->selectCount(7);
        QCOMPARE(store->written, QStringList{tunerKeys::instrument});
        QCOMPARE(store->pendingWrites(), 1);
        for (int key = 1; key < 4; ++key) {
            QVERIFY(store->completeNext());
            QCOMPARE(store->written.size(), key + 1);
        }
        QCOMPARE(stored(*store).refHz, 440); // the first selection, in full
        QVERIFY(store->completeNext());
        QCOMPARE(store->written.size(), 5); // only now the second write begins
        completeAllWrites();
        QCOMPARE(store->written, writes(3));
        QCOMPARE(stored(*store), (TunerSelection{TunerInstrument::guitar, 7, 0, 432}));
        QVERIFY(page->saveChain().isDone());

        // Unchanged choices write nothing; the tuning list writes even its current entry.
        store->written.clear();
        page->selectCount(7);
        page->selectRefPitch(0);
        page->selectInstrument(int(TunerInstrument::guitar));
        page->selectCount(5);  // not a guitar count
        page->selectTuning(2); // guitar 7 has two tunings
        QVERIFY(store->written.isEmpty());
        page->selectTuning(0);
        completeAllWrites();
        QCOMPARE(store->written, writes(1));

        store->holdWrites = false;
        store->written.clear();
        store->failKey = tunerKeys::count;
        page->selectInstrument(int(TunerInstrument::bass));
        QVERIFY(page->saveChain().failed());
        page->selectRefPitch(11);
        QCOMPARE(store->written, writes(2));
        QCOMPARE(stored(*store), (TunerSelection{TunerInstrument::bass, 4, 0, 446}));
    }

    // From guitar, 8 strings, "Drop E", to the ukulele: 4 strings, "Standard".
    void anotherInstrumentStartsAtItsDefaults() {
        store->values.setString(tunerKeys::instrument, "guitar");
        store->values.setInt(tunerKeys::count, 8);
        store->values.setInt(tunerKeys::tuning, 1);
        open();
        page->selectInstrument(int(TunerInstrument::ukulele));
        const TunerSelection want{TunerInstrument::ukulele, 4, 0, 440};
        QCOMPARE(page->selection(), want);
        QCOMPARE(stored(*store), want);
        QCOMPARE(page->noteNames(), (QStringList{"A4", "E4", "C4", "G4"}));
    }

    // X keeps the selection and waits for every queued write; Esc puts back the opening
    // selection, on screen and in the store, after the earlier writes. A second request,
    // of either kind, is ignored, and so are choices made while closing.
    void closes_data() {
        QTest::addColumn<bool>("keep");
        QTest::addColumn<bool>("thenKeep");
        QTest::addRow("X, then Esc") << true << false;
        QTest::addRow("Esc, then X") << false << true;
        QTest::addRow("Esc twice") << false << false;
    }
    void closes() {
        QFETCH(bool, keep);
        QFETCH(bool, thenKeep);
        store->values.setString(tunerKeys::instrument, "guitar");
        store->values.setInt(tunerKeys::tuning, 3);
        store->holdWrites = true;
        open();
        const TunerSelection opening = page->selection();
        QSignalSpy closed(page.get(), &TunerPageState::closed);
        page->selectTuning(7);
        page->selectRefPitch(7); // 442 Hz
        const TunerSelection changed = page->selection();

        page->close(keep);
        page->close(thenKeep);
        page->selectTuning(1);
        time->runDue();
        QVERIFY(page->closing());
        QVERIFY(!page->finished().isDone()); // the writes are still pending
        QCOMPARE(page->selection(), keep ? changed : opening);
        completeAllWrites();
        time->runDue();
        completeAllWrites();

        QVERIFY(page->finished().isDone());
        QCOMPARE(closed.count(), 1);
        QCOMPARE(page->selection(), keep ? changed : opening);
        QCOMPARE(stored(*store), keep ? changed : opening);
        QCOMPARE(store->written, writes(keep ? 2 : 3));
    }

    // A peg plays its string and repeats it; the tone never outlives the page.
    void toneEndsWithThePage_data() {
        QTest::addColumn<QString>("how");
        QTest::addRow("destroyed") << "destroy";
        QTest::addRow("X, then destroyed") << "keep";
        QTest::addRow("Esc") << "escape";
    }
    void toneEndsWithThePage() {
        QFETCH(QString, how);
        open();
        page->selectString(5);
        time->runDue();
        QCOMPARE(sounding(), pluckOf(TunerInstrument::guitar, 40, 440));
        QCOMPARE(page->readout(), QStringLiteral("E2 · 82.4 Hz"));
        time->advance(3500ms);
        QCOMPARE(plays(), 2);

        if (how == "escape") {
            page->close(false);
            time->runDue();
            QVERIFY(page->finished().isDone());
            QCOMPARE(page->activeStringIndex(), -1);
            QCOMPARE(sounding(), QByteArray()); // silent before the page is even gone
        } else {
            if (how == "keep") {
                page->close(true);
                time->runDue();
                QVERIFY(page->finished().isDone());
            }
            page.reset();
            time->runDue();
            QCOMPARE(sounding(), QByteArray());
        }
        time->advance(10s);
        QCOMPARE(plays(), 2);
    }

    // Another pitch plucks the sounding string again at once; another instrument silences.
    void pitchAndInstrumentWhileSounding() {
        open();
        page->selectString(0);
        time->advance(1000ms);
        page->selectRefPitch(0);
        time->runDue();
        QCOMPARE(plays(), 2);
        QCOMPARE(sounding(), pluckOf(TunerInstrument::guitar, 64, 432));
        QCOMPARE(page->readout(), QStringLiteral("E4 · 323.6 Hz"));
        page->selectInstrument(int(TunerInstrument::bass));
        time->runDue();
        QCOMPARE(sounding(), QByteArray());
        QCOMPARE(page->readout(), QString());
        page->selectString(4); // bass 4 has no fifth string
        time->advance(10s);
        QCOMPARE(plays(), 2);
    }
};

QTEST_GUILESS_MAIN(TestTunerPage)
#include "test_tuner_page.moc"
