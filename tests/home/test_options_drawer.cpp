// The options drawer's settings transaction and switches, and the user guide's invitation
// code, on virtual time: an ordinary close keeps and writes at once, Esc puts back all of
// it (a reset and the language included) before the drawer closes; the code is trimmed,
// compared and never shown.
#include "home/edit_transactions.h"
#include "home/meter_picker.h"
#include "home/preset_panel.h"
#include "home/volume_panel.h"
#include "home/help_page.h"
#include "home/options_drawer.h"
#include "home/practice_session.h"
#include "home_rig.h"

#include <QJsonDocument>
#include <QJsonValue>
#include <QLoggingCategory>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>

using namespace pv;
using namespace pv::test;
using namespace std::chrono_literals;

namespace {

const QString code = QStringLiteral(PULVANO_INVITATION_CODE);

// A home whose language lives in a string.
struct DrawerRig : HomeRig {
    OptionsDrawerState& drawer = *home.drawer();
    HelpPageState& help = *home.help();
    EditTransactions& edits = *home.edits();
    VolumePanelState& volume = *home.volume();
    MeterPickerState& meter = *home.meter();
    PresetPanelState& presets = *home.presets();
    QString language = QStringLiteral("de");
    int closeRequests = 0;

    explicit DrawerRig(const std::function<void(MemoryStore&)>& seed = noCountIn) : HomeRig(seed) {
        home.localeOverrideTag = [this] { return language; };
        home.setLocaleOverride = [this](const QString& tag) {
            language = tag;
            return Completion::completed();
        };
        home.clearLocaleOverride = [this] {
            language.clear();
            return Completion::completed();
        };
        QObject::connect(&drawer, &OptionsDrawerState::closeRequested, [this] { ++closeRequests; });
    }
};

// A previous run that changed a little of everything.
void usedBefore(MemoryStore& s) {
    s.setInt("bpm", 90);
    s.setString("timeSignature", "sixEight");
    s.setString("beatLevels", "[3,0,0,2,0,1]");
    s.setString("soundAccent", "woodblock");
    s.setBool("flashEnabled", true);
    s.setBool("flashAccentOnly", true);
    s.setBool("countInEnabled", false);
    s.setBool("practiceEndSustain", false);
    s.setDouble("masterVolume", 0.7);
    s.setBool("alwaysOnTop", true);
    s.setStringList("metroPresets", {R"({"bpm":90})", "", "", "", ""});
}

PracticePlan defaultPlan() {
    return PracticePlan::generate(60, 120, std::chrono::minutes(5), 0.5, 4);
}

// Every text a view could read from the home state's parts, as one string.
QString everythingReadable(const QList<QObject*>& parts) {
    QString all;
    for (QObject* part : parts) {
        const QMetaObject* meta = part->metaObject();
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QVariant value = meta->property(i).read(part);
            all += value.toString() + QLatin1Char('\n');
            const QJsonValue json = QJsonValue::fromVariant(value);
            if (json.isArray() || json.isObject())
                all += QString::fromUtf8(json.isArray() ? QJsonDocument(json.toArray()).toJson()
                                                        : QJsonDocument(json.toObject()).toJson());
        }
    }
    return all;
}

QStringList logged;
void recordMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    logged << message;
}

} // namespace

class TestOptionsDrawer : public QObject {
    Q_OBJECT
private slots:
    // A reset in the open drawer clears the presets, the language and always-on-top; Esc
    // brings back all of it, stores it, and only then asks the drawer to close.
    void escAfterResetPutsEverythingBack() {
        DrawerRig r(usedBefore);
        const HomeSettings before = r.home.settings();
        QVERIFY(before.alwaysOnTop && before.metroPresets[0]);
        r.drawer.opened();
        r.drawer.setCountInEnabled(true);
        r.language = QStringLiteral("ja");
        r.drawer.resetToDefaults();
        QVERIFY(r.home.settings() == defaultHomeSettings());
        QVERIFY(r.language.isEmpty());
        QCOMPARE(r.store.values.getStringList("metroPresets")->first(), QString());
        QCOMPARE(r.window.calls.last(), QStringLiteral("alwaysOnTop off"));
        r.store.written.clear();

        r.drawer.cancel();
        QVERIFY(r.home.settings() == before);
        QCOMPARE(r.language, QStringLiteral("de"));
        QCOMPARE(r.window.calls.last(), QStringLiteral("alwaysOnTop on"));
        QCOMPARE(r.audio.globalVolume, 0.7);
        QCOMPARE(r.store.values.getStringList("metroPresets")->first(), R"({"bpm":90})");
        QCOMPARE(r.store.values.getInt("bpm"), 90);
        QCOMPARE(r.store.values.getBool("flashAccentOnly"), true);
        QVERIFY(!r.home.savePending());
        QCOMPARE(r.closeRequests, 1);
        QVERIFY(!r.drawer.cancelling());
        QVERIFY(!r.edits.hasSnapshot(OptionsDrawerState::editKey));
        // The reset's delayed save must not write the defaults over it later.
        r.store.written.clear();
        r.time.advance(2s);
        QCOMPARE(r.store.values.getInt("bpm"), 90);
    }

    // Any close but Esc keeps the changes and has them in the store at once; an Esc that
    // comes after it finds nothing to put back.
    void anOrdinaryCloseKeepsAndWritesAtOnce() {
        DrawerRig r;
        r.drawer.opened();
        r.drawer.setFlashEnabled(true);
        r.drawer.setFlashAccentOnly(true);
        r.drawer.setCountInEnabled(true);
        r.drawer.setPracticeEndSustain(false);
        QVERIFY(r.home.savePending());
        r.drawer.closed();
        QVERIFY(!r.home.savePending());
        QCOMPARE(r.store.values.getBool("flashEnabled"), true);
        QCOMPARE(r.store.values.getBool("flashAccentOnly"), true);
        QCOMPARE(r.store.values.getBool("countInEnabled"), true);
        QCOMPARE(r.store.values.getBool("practiceEndSustain"), false);
        QVERIFY(!r.edits.hasSnapshot(OptionsDrawerState::editKey));
        r.drawer.cancel();
        QVERIFY(r.home.flashEnabled());
        QCOMPARE(r.home.settings().practiceEndSustain, false);
    }

    // While the restore is still being written, a second Esc and a close from outside do
    // nothing: the drawer is asked to close once, when everything is back in the store.
    void theCancelIsGuardedUntilItHasFinished() {
        DrawerRig r;
        r.drawer.opened();
        r.drawer.setFlashEnabled(true);
        r.store.holdWrites = true;
        r.drawer.cancel();
        QVERIFY(!r.home.flashEnabled()); // shown at once
        QVERIFY(r.drawer.cancelling());
        QCOMPARE(r.closeRequests, 0);
        const int writes = int(r.store.written.size());
        r.drawer.cancel();
        r.drawer.closed();
        QCOMPARE(r.closeRequests, 0);
        QCOMPARE(r.store.written.size(), writes);
        while (r.store.completeNext()) {
        }
        QCOMPARE(r.closeRequests, 1);
        QVERIFY(!r.drawer.cancelling());
        QCOMPARE(r.store.values.getBool("flashEnabled"), false);
    }

    // A drawer opened again before the previous cancel had finished keeps its own capture
    // and stays open.
    void aDrawerOpenedAgainDuringTheCancelStaysOpen() {
        DrawerRig r;
        r.drawer.opened();
        r.drawer.setFlashEnabled(true);
        r.store.holdWrites = true;
        r.drawer.cancel();
        r.drawer.closed(); // a tap outside while the restore is written
        r.drawer.opened();
        while (r.store.completeNext()) {
        }
        QCOMPARE(r.closeRequests, 0);
        QVERIFY(r.edits.hasSnapshot(OptionsDrawerState::editKey));
        r.store.holdWrites = false;
        r.drawer.setCountInEnabled(true);
        r.drawer.cancel();
        QVERIFY(!r.home.countInEnabled());
        QVERIFY(!r.home.flashEnabled());
        QCOMPARE(r.closeRequests, 1);
    }

    // "Flash on downbeat only" can be changed only while the flash is on, and keeps its
    // value while it is off.
    void flashOnlyFollowsTheFlash() {
        DrawerRig r;
        r.drawer.setFlashAccentOnly(true);
        QVERIFY(!r.home.flashAccentOnly());
        r.drawer.setFlashEnabled(true);
        r.drawer.setFlashAccentOnly(true);
        QVERIFY(r.home.flashAccentOnly());
        r.drawer.setFlashEnabled(false);
        r.drawer.setFlashAccentOnly(false);
        QVERIFY(r.home.flashAccentOnly());
    }

    // During a plan the reset is locked; the switches still work.
    void duringAPlanOnlyTheResetIsLocked() {
        DrawerRig r(usedBefore);
        QSignalSpy locked(&r.drawer, &OptionsDrawerState::lockedChanged);
        r.home.trainer()->begin(defaultPlan());
        QVERIFY(r.drawer.locked());
        QCOMPARE(locked.size(), 1);
        const HomeSettings before = r.home.settings();
        r.drawer.resetToDefaults();
        QVERIFY(r.home.settings() == before);
        QCOMPARE(r.language, QStringLiteral("de"));
        r.drawer.setCountInEnabled(true);
        QVERIFY(r.home.countInEnabled());
    }

    // The invitation code as the field hands it over.
    void invitationCode_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addRow("the code") << code << true;
        QTest::addRow("white space around it") << " \t" + code + "  \n" << true;
        QTest::addRow("empty") << QString() << false;
        QTest::addRow("only spaces") << QStringLiteral("   ") << false;
        QTest::addRow("one digit off")
            << code.left(5) + QChar(code[5] == u'9' ? u'0' : u'9') << false;
        QTest::addRow("too short") << code.left(5) << false;
        QTest::addRow("too long") << code + "0" << false;
        QTest::addRow("a space inside") << code.left(3) + " " + code.mid(3) << false;
        QString fullWidth;
        for (QChar digit : code)
            fullWidth += QChar(0xFF10 + digit.digitValue());
        QTest::addRow("full-width digits") << fullWidth << false;
    }
    void invitationCode() {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        DrawerRig r;
        r.help.open();
        QCOMPARE(r.help.submitCode(typed), accepted);
        QCOMPARE(r.home.session()->testMode(), accepted);
        QCOMPARE(r.help.pageOpen(), !accepted);
        QCOMPARE(r.help.invalidCodeShown(), !accepted);
        if (accepted)
            return;
        // The message stays 4 s, and a second wrong code gives it another 4 s.
        r.time.advance(3s);
        QVERIFY(!r.help.submitCode(typed));
        r.time.advance(3999ms);
        QVERIFY(r.help.invalidCodeShown());
        r.time.advance(1ms);
        QVERIFY(!r.help.invalidCodeShown());
        QVERIFY(r.help.pageOpen());
    }

    // Test mode lasts the run: the code works again on a second visit and changes nothing
    // more, and nothing of it is stored.
    void theCodeCanBeEnteredAgain() {
        DrawerRig r;
        QSignalSpy changed(r.home.session(), &PracticeSession::testModeChanged);
        r.help.open();
        QVERIFY(r.help.submitCode(code));
        r.help.open();
        QVERIFY(r.help.submitCode(code));
        QVERIFY(!r.help.pageOpen());
        QCOMPARE(changed.size(), 1);
        r.time.advance(10s);
        r.home.flushSave();
        r.home.saveNow();
        QVERIFY(!r.store.written.join(' ').contains(QStringLiteral("test"), Qt::CaseInsensitive));
    }

    // Neither a log line nor a property the views can read shows the code or what was typed.
    void theCodeStaysOutOfLogsAndProperties() {
        DrawerRig r;
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
        logged.clear();
        const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
        r.help.open();
        r.help.submitCode(QStringLiteral("135790"));
        r.help.submitCode(code);
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        QVERIFY(r.home.session()->testMode());
        const QString logs = logged.join('\n');
        QVERIFY(!logs.contains(code));
        QVERIFY(!logs.contains(QStringLiteral("135790")));
        const QString readable =
            everythingReadable({&r.home, &r.help, &r.drawer, r.home.session(), &r.edits, &r.volume, &r.meter, &r.presets});
        QVERIFY(!readable.contains(code));
    }

    // The site goes to the desktop's opener; the link shows it without the scheme.
    void theSiteOpensThroughTheOpener() {
        DrawerRig r;
        r.help.openSite();
        QCOMPARE(r.urls.opened, QList<QUrl>{HelpPageState::siteUrl()});
        QVERIFY(HelpPageState::siteUrl().scheme().startsWith(QStringLiteral("http")));
        QVERIFY(!r.help.siteLabel().contains(QStringLiteral("://")));
        QVERIFY(HelpPageState::siteUrl().toString().contains(r.help.siteLabel()));
    }
};

QTEST_GUILESS_MAIN(TestOptionsDrawer)
#include "test_options_drawer.moc"
