/*
 * Checks how a tag is split into language, script and region, and how an optional override and the
 * system's preferred languages pick one of the supported tables. It also checks how
 * LocaleController loads, stores and applies that choice. Pure functions are tested through data
 * rows. Controller tests each build a store and a controller with given system languages, then
 * call chooseLanguage, saveLocaleOverride or setSystemLanguages. They then inspect the store, the
 * signals and the translators installed in the application through qtTrId and
 * QCoreApplication::translate. Every controller is a local, so its translators leave the
 * application before the next test runs.
 */
#include "l10n/locale_controller.h"
#include "l10n/locale_tag.h"
#include "settings/key_value_store.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QtTest>

using pv::LocaleController;
using pv::LocaleTag;
using pv::MemoryStore;

namespace {

// A store whose writes all fail, as a full disk would.
class FailingStore final : public pv::KeyValueStore {
public:
    // Every read reports nothing stored, so a controller on this store starts from the system
    // languages alone.
    std::optional<qint64> getInt(const QString&) const override { return {}; }
    std::optional<double> getDouble(const QString&) const override { return {}; }
    std::optional<bool> getBool(const QString&) const override { return {}; }
    std::optional<QString> getString(const QString&) const override { return {}; }
    std::optional<QStringList> getStringList(const QString&) const override { return {}; }
    // Every write returns a failed Completion, so the controller's handling of a failed save can
    // be observed.
    pv::Completion setInt(const QString&, qint64) override { return fail(); }
    pv::Completion setDouble(const QString&, double) override { return fail(); }
    pv::Completion setBool(const QString&, bool) override { return fail(); }
    pv::Completion setString(const QString&, const QString&) override { return fail(); }
    pv::Completion setStringList(const QString&, const QStringList&) override { return fail(); }
    pv::Completion remove(const QString&) override { return fail(); }
    bool contains(const QString&) const override { return false; }

private:
    static pv::Completion fail() { return pv::Completion::failure(QStringLiteral("disk full")); }
};

// An empty row text stands for no override at all, which resolveLocale receives as nullopt rather
// than a parsed empty tag.
std::optional<LocaleTag> tagOrNone(const QString& tag) {
    if (tag.isEmpty())
        return std::nullopt;
    return pv::parseTag(tag);
}

} // namespace

class LocaleSelectionTest : public QObject {
    Q_OBJECT

private slots:
    void parseTag_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("region");
        QTest::addRow("language") << "ja"
                                  << "ja"
                                  << ""
                                  << "";
        QTest::addRow("script") << "zh-Hant"
                                << "zh"
                                << "Hant"
                                << "";
        QTest::addRow("region") << "pt-BR"
                                << "pt"
                                << ""
                                << "BR";
        // A numeric region such as 419 is kept just like a two-letter one.
        QTest::addRow("numeric region") << "es-419"
                                        << "es"
                                        << ""
                                        << "419";
        // Only one subtag after the language is kept: once a script is read, a following region is
        // dropped.
        QTest::addRow("region after script is dropped") << "zh-Hant-TW"
                                                        << "zh"
                                                        << "Hant"
                                                        << "";
        // After a region, any variant such as oxendict is dropped too.
        QTest::addRow("parts after a region are dropped") << "en-GB-oxendict"
                                                          << "en"
                                                          << ""
                                                          << "GB";
    }

    void parseTag() {
        QFETCH(QString, tag);
        QFETCH(QString, language);
        QFETCH(QString, script);
        QFETCH(QString, region);
        QCOMPARE(LocaleController::parseTag(tag), (LocaleTag{language, script, region}));
    }

    // Only tags that parseTag keeps whole can round-trip; zh-Hant-TW would come back as zh-Hant.
    void languageTagRoundTrip() {
        for (const QString tag : {u"ja"_qs, u"zh-Hant"_qs, u"pt-BR"_qs})
            QCOMPARE(pv::parseTag(tag).toLanguageTag(), tag);
    }

    // Expected values are table names, which join a script with an underscore (zh_Hant) where tags
    // use a hyphen.
    void resolve_data() {
        QTest::addColumn<QString>("override");
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QString>("expected");
        // Without an override: the system's preferred languages in turn.
        QTest::addRow("unsupported language gives German") << "" << QStringList{"nl"} << "de";
        QTest::addRow("deprecated in is Indonesian") << "" << QStringList{"in"} << "id";
        // Case does not matter for the mapping of deprecated codes: IN-ID still gives id.
        QTest::addRow("deprecated code in any case") << "" << QStringList{"IN-ID"} << "id";
        QTest::addRow("Hant with region is Traditional")
            << "" << QStringList{"zh-Hant-TW"} << "zh_Hant";
        QTest::addRow("Hant alone is Traditional") << "" << QStringList{"zh-Hant"} << "zh_Hant";
        // A TW region alone does not imply Traditional; only an explicit Hant script does.
        QTest::addRow("Taiwan without script is Simplified") << "" << QStringList{"zh-TW"} << "zh";
        // A Taiwanese desktop lists both; the later one names the script.
        QTest::addRow("Taiwan desktop reads Traditional")
            << "" << QStringList{"zh-TW", "zh-Hant-TW"} << "zh_Hant";
        // A later preference refines only the language already matched. German comes first and is
        // supported, so the Chinese script is never consulted.
        QTest::addRow("script of another language does not win")
            << "" << QStringList{"de-DE", "zh-Hant-TW"} << "de";
        QTest::addRow("Hans is Simplified") << "" << QStringList{"zh-Hans-CN"} << "zh";
        QTest::addRow("region ignored") << "" << QStringList{"pt-BR"} << "pt";
        // The POSIX form with an underscore is read like ru-RU.
        QTest::addRow("POSIX name") << "" << QStringList{"ru_RU"} << "ru";
        QTest::addRow("first supported preference wins")
            << "" << QStringList{"nl-NL", "fr-CA", "en"} << "fr";
        // Serbian has no table in either script, so it is skipped and the next preference decides.
        QTest::addRow("other script of a supported language")
            << "" << QStringList{"sr-Latn", "it"} << "it";
        // An empty list and the C locale both fall back to German.
        QTest::addRow("nothing known") << "" << QStringList{} << "de";
        QTest::addRow("C locale") << "" << QStringList{"C"} << "de";
        // With an override the system does not count.
        QTest::addRow("override") << "ja" << QStringList{"en-US"} << "ja";
        QTest::addRow("override zh-Hant") << "zh-Hant" << QStringList{"en-US"} << "zh_Hant";
        // An override with a region maps to the plain language table.
        QTest::addRow("override pt-BR") << "pt-BR" << QStringList{"en-US"} << "pt";
        QTest::addRow("override with a deprecated code") << "in" << QStringList{"en"} << "id";
        // An unsupported override does not fall through to the system languages: en would be
        // available, yet German is chosen.
        QTest::addRow("unsupported override gives German") << "nl" << QStringList{"en"} << "de";
    }

    void resolve() {
        QFETCH(QString, override);
        QFETCH(QStringList, system);
        QFETCH(QString, expected);
        QCOMPARE(pv::resolveLocale(tagOrNone(override), system), expected);
    }

    void normalizeLanguageCode_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        QTest::addRow("in") << "in"
                            << "id";
        QTest::addRow("iw") << "iw"
                            << "he";
        QTest::addRow("ji") << "ji"
                            << "yi";
        QTest::addRow("jw") << "jw"
                            << "jv";
        QTest::addRow("mo") << "mo"
                            << "ro";
        QTest::addRow("no") << "no"
                            << "nb";
        // Three-letter deprecated codes are mapped as well.
        QTest::addRow("three letters") << "drw"
                                       << "prs";
        // A current code is only lowercased.
        QTest::addRow("current code") << "De"
                                      << "de";
    }

    void normalizeLanguageCode() {
        QFETCH(QString, code);
        QFETCH(QString, expected);
        QCOMPARE(pv::normalizeLanguageCode(code), expected);
    }

    void isSupported() {
        QVERIFY(pv::isSupported(pv::parseTag(u"in"_qs)));
        // A script makes the tag supported whatever region follows it.
        QVERIFY(pv::isSupported(pv::parseTag(u"zh-Hant-HK"_qs)));
        QVERIFY(!pv::isSupported(pv::parseTag(u"nl"_qs)));
    }

    // What is stored decides the table at start; the selector shows the stored choice.
    void storedOverride_data() {
        QTest::addColumn<QVariant>("stored"); // invalid: nothing stored
        QTest::addColumn<QString>("override");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("selectedIndex");
        QTest::addColumn<QString>("selectedText");
        // The system language is en-GB, which resolves to en in every row without a usable
        // override.
        QTest::addRow("nothing stored") << QVariant() << ""
                                        << "en" << 0 << "Follow system";
        QTest::addRow("zh-Hant") << QVariant(u"zh-Hant"_qs) << "zh-Hant"
                                 << "zh_Hant" << 3 << "繁體中文";
        // The full tag is kept as the override even though only the pt table exists, so no entry
        // is selected.
        QTest::addRow("pt-BR") << QVariant(u"pt-BR"_qs) << "pt-BR"
                               << "pt" << -1 << "Português";
        // A stored region after the script is dropped on load, so the override reads zh-Hant and
        // selects entry 3.
        QTest::addRow("zh-Hant-TW") << QVariant(u"zh-Hant-TW"_qs) << "zh-Hant"
                                    << "zh_Hant" << 3 << "繁體中文";
        // An empty string and a value of another type both count as no override.
        QTest::addRow("empty text") << QVariant(u""_qs) << ""
                                    << "en" << 0 << "Follow system";
        QTest::addRow("not a text") << QVariant(qint64(3)) << ""
                                    << "en" << 0 << "Follow system";
    }

    void storedOverride() {
        QFETCH(QVariant, stored);
        QFETCH(QString, override);
        QFETCH(QString, locale);
        QFETCH(int, selectedIndex);
        QFETCH(QString, selectedText);
        MemoryStore store;
        // A non-text value is written with setInt, so the key exists but holds the wrong type.
        if (stored.typeId() == QMetaType::QString)
            store.setString(LocaleController::kSettingsKey, stored.toString());
        else if (stored.isValid())
            store.setInt(LocaleController::kSettingsKey, stored.toLongLong());
        LocaleController controller(store, {u"en-GB"_qs});
        // Loading must be finished and not failed when the call returns, even when the stored
        // value is unusable.
        const pv::Completion loaded = controller.loadLocaleOverride();
        QVERIFY(loaded.isDone() && !loaded.failed());
        QCOMPARE(controller.localeOverrideTag(), override);
        QCOMPARE(controller.localeName(), locale);
        QCOMPARE(controller.selectedLanguageIndex(), selectedIndex);
        QCOMPARE(controller.selectedLanguageText(), selectedText);
    }

    // Choosing a language switches the installed tables at once — ours and the toolkit's —
    // with one retranslate signal, and stores the choice.
    void choosingALanguageSwitchesAndStores() {
        MemoryStore store;
        LocaleController controller(store, {u"en-US"_qs});
        // The English table is already in force from construction because the system language is
        // en-US.
        QCOMPARE(qtTrId("tabPractice"), u"Tempo Trainer"_qs);
        // The spies count only from here on, so the switch made during construction is not
        // included.
        QSignalSpy language(&controller, &LocaleController::languageChanged);
        QSignalSpy override(&controller, &LocaleController::localeOverrideChanged);

        controller.chooseLanguage(u"ja"_qs);
        QCOMPARE(language.count(), 1);
        QCOMPARE(override.count(), 1);
        QCOMPARE(store.getString(LocaleController::kSettingsKey), u"ja"_qs);
        QCOMPARE(qtTrId("tabPractice"), u"テンポトレーニング"_qs);
        // The toolkit's own catalogue switches too: a QFileDialog string comes out in Japanese.
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Delete"), u"削除"_qs);
        QCOMPARE(controller.localizations().tabPractice(), u"テンポトレーニング"_qs);
        QCOMPARE(controller.selectedLanguageText(), u"日本語"_qs);
        // The default QLocale follows the choice, so locale-aware formatting changes with it.
        QCOMPARE(QLocale().language(), QLocale::Japanese);

        controller.chooseLanguage(u"zh-Hant"_qs);
        QCOMPARE(store.getString(LocaleController::kSettingsKey), u"zh-Hant"_qs);
        // The stored value is the tag text, while the override holds its parts with an empty
        // region.
        QCOMPARE(controller.localeOverride(), (LocaleTag{"zh", "Hant", ""}));
        QCOMPARE(qtTrId("tabPractice"), u"變速訓練"_qs);
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Delete"), u"刪除"_qs);

        // The value system clears the override. The key is removed and localeName returns to what
        // en-US resolves to.
        controller.chooseLanguage(u"system"_qs);
        QVERIFY(!store.contains(LocaleController::kSettingsKey));
        QVERIFY(!controller.localeOverride());
        QCOMPARE(controller.localeName(), u"en"_qs);
        QCOMPARE(qtTrId("tabPractice"), u"Tempo Trainer"_qs);
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Delete"), u"Delete"_qs);
        // One languageChanged signal per switch: ja, zh-Hant, then back to en.
        QCOMPARE(language.count(), 3);
    }

    // An override naming the table already in force changes the selection, not the texts.
    void sameTableNeedsNoRetranslate() {
        MemoryStore store;
        // de-AT already resolves to the de table, so choosing de changes no table.
        LocaleController controller(store, {u"de-AT"_qs});
        QSignalSpy language(&controller, &LocaleController::languageChanged);
        QSignalSpy selection(&controller, &LocaleController::selectionChanged);
        controller.chooseLanguage(u"de"_qs);
        QCOMPARE(language.count(), 0);
        QCOMPARE(selection.count(), 1);
        // Deutsch is entry 8 in the fixed entry order.
        QCOMPARE(controller.selectedLanguageIndex(), 8);
        controller.chooseLanguage(u"de"_qs);
        // Choosing the same override again emits no further selectionChanged.
        QCOMPARE(selection.count(), 1);
        QCOMPARE(store.writes, 2); // stored again all the same
    }

    void systemLanguagesChange() {
        MemoryStore store;
        LocaleController controller(store, {u"nl"_qs});
        // nl has no table, so German is used.
        QCOMPARE(controller.localeName(), u"de"_qs);
        controller.setSystemLanguages({u"ko-KR"_qs});
        // Without an override, a change of system languages re-resolves the table at once.
        QCOMPARE(controller.localeName(), u"ko"_qs);
        controller.saveLocaleOverride(LocaleTag{"fr", {}, {}});
        controller.setSystemLanguages({u"ru"_qs});
        // Once an override is set, later system changes no longer count.
        QCOMPARE(controller.localeName(), u"fr"_qs);
    }

    void failedStoreKeepsChoiceForThisRun() {
        FailingStore store;
        LocaleController controller(store, {u"en"_qs});
        // The save reports the store's failure to its caller.
        const pv::Completion saved = controller.saveLocaleOverride(LocaleTag{"it", {}, {}});
        QVERIFY(saved.failed());
        // The choice is still applied and kept by this controller, only not persisted.
        QCOMPARE(controller.localeName(), u"it"_qs);
        QCOMPARE(controller.localeOverrideTag(), u"it"_qs);
    }

    // Entries in their fixed order, "Follow system" in the language in force.
    void selectorEntries() {
        MemoryStore store;
        LocaleController controller(store, {u"fr-FR"_qs});
        // Each entry is a map with a value key and a label key.
        const QVariantList entries = controller.languageEntries();
        QStringList values, labels;
        for (const QVariant& entry : entries) {
            values << entry.toMap().value(u"value"_qs).toString();
            labels << entry.toMap().value(u"label"_qs).toString();
        }
        QCOMPARE(values, (QStringList{"system", "en", "zh", "zh-Hant", "ja", "ko", "es", "fr", "de",
                                      "pt", "ru", "it", "id"}));
        // Language names are written in their own language, so only the first label depends on the
        // table in force.
        QCOMPARE(labels.mid(1), (QStringList{"English", "简体中文", "繁體中文", "日本語", "한국어",
                                             "Español", "Français", "Deutsch", "Português",
                                             "Русский", "Italiano", "Bahasa Indonesia"}));
        // With fr-FR the French table is in force, so the first label is that table's text for
        // following the system.
        QCOMPARE(labels.first(), controller.localizations().languageSystem());
        QVERIFY(labels.first() != u"Follow system"_qs);
    }

    // Removing the controller takes its translators out of the application.
    void destructionUninstalls() {
        MemoryStore store;
        {
            LocaleController controller(store, {u"ko"_qs});
            // Constructing the controller with a Korean system language installs the Korean table
            // at once.
            QCOMPARE(qtTrId("tabPractice"), u"템포 트레이닝"_qs);
        }
        // With the controller gone, no translator knows the id, so qtTrId returns the id itself.
        QCOMPARE(qtTrId("tabPractice"), u"tabPractice"_qs);
    }
};

QTEST_GUILESS_MAIN(LocaleSelectionTest)
#include "locale_selection_test.moc"
