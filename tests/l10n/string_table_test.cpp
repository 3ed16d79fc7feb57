// Walks every translation file present, so a locale added later is checked the same way,
// and reads the compiled tables the way the program does.
#include "l10n/app_localizations.h"
#include "l10n/locale_tag.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

using pv::AppLocalizations;

namespace {

// Directory holding the pulvano_<locale>.ts sources, taken from the PULVANO_TRANSLATIONS_DIR macro
// at compile time; every path below appends a file name to it.
const QString kTranslationsDir = QStringLiteral(PULVANO_TRANSLATIONS_DIR);

// One <message> of a .ts file as readTs records it.
struct TsMessage {
    bool numerus = false;
    QString type; // "", "unfinished", "vanished", "obsolete"
    // For a plain message, the single <translation> text; for a plural one, one entry per
    // <numerusform>, in file order.
    QStringList forms;
};

// A whole .ts file keyed by message id; QMap keeps the keys sorted, which the key-list comparisons
// below rely on.
struct TsFile {
    QString language;
    QMap<QString, TsMessage> messages;
    // Ids that appeared more than once; the later message replaces the earlier one in messages.
    QStringList duplicates;
    // Empty when the file opened and parsed; otherwise the open or XML error, with whatever was
    // read before it kept.
    QString error;
};

// Streams the XML once, filling message as its children arrive and storing it under its id when
// </message> closes.
TsFile readTs(const QString& path) {
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = file.errorString();
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString id;
    TsMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == u"TS") {
                ts.language = xml.attributes().value(QLatin1String("language")).toString();
            } else if (name == u"message") {
                id = xml.attributes().value(QLatin1String("id")).toString();
                // Reset per message so forms and type never carry over from the previous one.
                message = TsMessage{};
                message.numerus = xml.attributes().value(QLatin1String("numerus")) == u"yes";
            } else if (name == u"translation") {
                message.type = xml.attributes().value(QLatin1String("type")).toString();
                // Plural translations hold their text in <numerusform> children, so only plain
                // ones read the element text here; readElementText consumes up to </translation>.
                if (!message.numerus)
                    message.forms << xml.readElementText();
            } else if (name == u"numerusform") {
                message.forms << xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == u"message") {
            // Checked before insert, because insert overwrites the earlier entry.
            if (ts.messages.contains(id))
                ts.duplicates << id;
            ts.messages.insert(id, message);
        }
    }
    // A parse error ends the loop through atEnd, so the messages read up to that point are still
    // returned alongside the error.
    if (xml.hasError())
        ts.error = xml.errorString();
    return ts;
}

QString localeOfFile(const QString& fileName) {
    // Strips the "pulvano_" prefix and the ".ts" suffix, e.g. "pulvano_zh_Hant.ts" gives
    // "zh_Hant".
    return fileName.mid(QStringLiteral("pulvano_").size()).chopped(3);
}

QStringList translationFiles() {
    // Sorted by name, so locales come out in alphabetical file order.
    return QDir(kTranslationsDir)
        .entryList({QStringLiteral("pulvano_*.ts")}, QDir::Files, QDir::Name);
}

// Distinct forms a plural message needs: the CLDR categories of the language that whole
// numbers reach, as Qt's compiled rules distinguish them.
int pluralFormCount(const QString& locale) {
    static const QHash<QString, int> counts{
        {"de", 2}, {"en", 2}, {"es", 2}, {"fr", 2}, {"it", 2}, {"pt", 2},
        {"ru", 3}, {"id", 1}, {"ja", 1}, {"ko", 1}, {"zh", 1}, {"zh_Hant", 1},
    };
    // An unlisted locale gets 0, which localeFile reports as a failure, so a new language needs an
    // entry here.
    return counts.value(locale, 0);
}

// Positional parameters (%1, %2, ...) and the plural count (%n) of a text, sorted.
QStringList parametersOf(const QString& text) {
    // Matches %n and multi-digit numbers such as %12; repeats are kept, so "%1 %1" yields two
    // entries, and sorting lets a translation reorder its parameters.
    static const QRegularExpression parameter(QStringLiteral("%(\\d+|n)"));
    QStringList found;
    for (auto it = parameter.globalMatch(text); it.hasNext();)
        found << it.next().captured(0);
    found.sort();
    return found;
}

// Keys that carry, in every locale, exactly the text of another key.
const QList<QPair<QString, QString>> kSameTextKeys{
    {"optionsTitle", "tooltipOptions"},
    {"meterSubdivisionTitle", "subdivisionVoice"},
    {"tunerTitle", "helpTunerTitle"},
};

} // namespace

class StringTableTest : public QObject {
    Q_OBJECT

    TsFile english_;

private slots:
    // Runs before every other slot; all tests compare against this English table, and a read error
    // stops the run.
    void initTestCase() {
        english_ = readTs(kTranslationsDir + QStringLiteral("/pulvano_en.ts"));
        QVERIFY2(english_.error.isEmpty(), qPrintable(english_.error));
    }

    // The C++ key list (and with it every typed accessor) and the English table name the
    // same keys, and the plural messages are the same ones.
    void keyListMatchesEnglishTable() {
        // Pins the key count, so adding or removing a key means updating this number as well as
        // the English file.
        QCOMPARE(AppLocalizations::keys().size(), 189);
        QStringList keys = AppLocalizations::keys();
        // Sorted to match the QMap's ordered keys.
        keys.sort();
        QCOMPARE(keys, english_.messages.keys());
        QStringList numerus;
        for (auto it = english_.messages.cbegin(); it != english_.messages.cend(); ++it)
            if (it->numerus)
                numerus << it.key();
        QStringList plural = AppLocalizations::pluralKeys();
        plural.sort();
        QCOMPARE(plural, numerus);
        QVERIFY(english_.duplicates.isEmpty());
    }

    // Every supported locale has a translation file, and every file present is compiled in.
    void everyLocaleIsCompiledIn() {
        QStringList files;
        for (const QString& file : translationFiles())
            files << localeOfFile(file);
        // Order counts as well as content: availableLocales must list the locales in the same
        // alphabetical order as the files.
        QCOMPARE(AppLocalizations::availableLocales(), files);
        for (const QString& locale : pv::supportedLocales())
            QVERIFY2(files.contains(locale),
                     qPrintable(locale + QStringLiteral(" has no translation file")));
    }

    // One row per file, named by its locale; the other per-locale _data functions reuse this one.
    void localeFile_data() {
        QTest::addColumn<QString>("locale");
        const QStringList files = translationFiles();
        QVERIFY(!files.isEmpty());
        for (const QString& file : files)
            QTest::addRow("%s", qPrintable(localeOfFile(file))) << localeOfFile(file);
    }

    // Every key present once, finished, non-empty, with the English parameters and as many
    // plural forms as the language has; the compiled table answers every key itself.
    void localeFile() {
        QFETCH(QString, locale);
        const TsFile ts = readTs(kTranslationsDir + QStringLiteral("/pulvano_%1.ts").arg(locale));
        QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
        QVERIFY2(ts.duplicates.isEmpty(), qPrintable(ts.duplicates.join(QStringLiteral(", "))));
        // Only the language part is compared, so the file's language attribute may differ from
        // qlocaleFor in territory or script.
        QCOMPARE(QLocale(ts.language).language(), pv::qlocaleFor(locale).language());
        const int formCount = pluralFormCount(locale);
        QVERIFY2(formCount > 0, qPrintable(u"no plural rule known for "_qs + locale));

        // Findings are gathered rather than failing at the first, so one run lists everything
        // wrong with a file.
        QStringList problems;
        for (const QString& extra : ts.messages.keys())
            if (!english_.messages.contains(extra))
                problems << extra + QStringLiteral(": not an English key");
        for (auto it = english_.messages.cbegin(); it != english_.messages.cend(); ++it) {
            const QString& key = it.key();
            const TsMessage& en = *it;
            if (!ts.messages.contains(key)) {
                problems << key + QStringLiteral(": missing");
                continue;
            }
            const TsMessage& m = ts.messages[key];
            // A type such as "unfinished" or "vanished" is reported, but the remaining checks
            // still run for that key.
            if (!m.type.isEmpty())
                problems << key + QStringLiteral(": ") + m.type;
            if (m.numerus != en.numerus) {
                problems << key + QStringLiteral(": plural mismatch");
                // With the plural flag differing, the form count means nothing, so the form checks
                // are skipped.
                continue;
            }
            // E.g. a Russian plural message needs 3 forms, an Indonesian one 1, and any plain
            // message 1.
            const int expectedForms = m.numerus ? formCount : 1;
            if (m.forms.size() != expectedForms)
                problems << u"%1: %2 forms, expected %3"_qs.arg(key)
                                .arg(m.forms.size())
                                .arg(expectedForms);
            for (const QString& form : m.forms) {
                if (form.trimmed().isEmpty())
                    problems << key + QStringLiteral(": empty");
                QStringList params = parametersOf(form);
                // The last English form is the reference: for a plain message it is the only one,
                // for a plural one the plural form.
                QStringList enParams = parametersOf(en.forms.last());
                if (m.numerus) {
                    // The count may be spelled out in words; checked on the compiled table.
                    params.removeAll(u"%n"_qs);
                    enParams.removeAll(u"%n"_qs);
                }
                if (params != enParams)
                    problems << u"%1: parameters %2, English %3"_qs.arg(key, params.join(u' '),
                                                                        enParams.join(u' '));
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));

        // The compiled table is checked on its own, so a key lost between the source file and the
        // loaded table still fails.
        const auto table = AppLocalizations::load(locale);
        QVERIFY(table);
        QCOMPARE(table->localeName(), locale);
        for (const QString& key : AppLocalizations::keys()) {
            QVERIFY2(table->contains(key), qPrintable(key));
            QVERIFY2(!table->text(key).isEmpty(), qPrintable(key));
        }
        for (const auto& [key, same] : kSameTextKeys)
            QVERIFY2(table->text(key) == table->text(same), qPrintable(key));
    }

    void everyTextFormatsWhole_data() { localeFile_data(); }

    // Every text of every table, filled as the program fills it (its parameters with sample
    // values, a plural message with a count), keeps no placeholder: a "%1" left in a
    // preset's label or a "%n" in a message filled by position shows up here.
    void everyTextFormatsWhole() {
        QFETCH(QString, locale);
        const auto table = AppLocalizations::load(locale);
        QVERIFY(table);
        // Any % followed by a digit or n left after filling counts as a leftover placeholder.
        static const QRegularExpression placeholder(QStringLiteral("%(\\d|n)"));
        // Samples are used in turn and wrap after five: a text with six parameters gets 7, Sample,
        // 4:31, 12, 3, 7.
        const QStringList samples{u"7"_qs, u"Sample"_qs, u"4:31"_qs, u"12"_qs, u"3"_qs};
        QStringList problems;
        for (const QString& key : AppLocalizations::keys()) {
            QStringList filled;
            if (AppLocalizations::pluralKeys().contains(key)) {
                // Counts chosen to reach different plural categories; in Russian, for instance, 1
                // and 21 take one form, 2 another, 0 and 5 a third.
                for (int n : {0, 1, 2, 5, 21})
                    filled << table->plural(key, n);
            } else {
                QString text = table->text(key);
                const QStringList params = parametersOf(text);
                for (qsizetype i = 0; i < params.size(); ++i)
                    text = text.arg(samples[i % samples.size()]);
                filled << text;
            }
            for (const QString& text : filled)
                if (text.contains(placeholder))
                    problems << key + u": "_qs + text;
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    void pluralCountShown_data() { localeFile_data(); }

    // A plural form may leave out the number only where the English one does, and only
    // for exactly one (Russian "one" also serves 21, 31, ...; French "one" also zero).
    void pluralCountShown() {
        QFETCH(QString, locale);
        const auto table = AppLocalizations::load(locale);
        QVERIFY(table);
        for (const QString& key : AppLocalizations::pluralKeys()) {
            // The first English form is the singular; whether it shows %n decides whether 1 may go
            // without a number.
            const bool englishOneShowsCount =
                english_.messages[key].forms.first().contains(u"%n"_qs);
            // A message whose English "one" spells out the hour is never used with zero.
            for (int n = englishOneShowsCount ? 0 : 1; n <= 125; ++n) {
                const QString text = table->plural(key, n);
                // No % of any kind may survive filling.
                QVERIFY2(!text.contains(u'%'), qPrintable(key));
                if (n == 1 && !englishOneShowsCount)
                    continue;
                // A substring check on the digits, so a form that spells the number as a word
                // fails here.
                QVERIFY2(text.contains(QString::number(n)),
                         qPrintable(u"%1(%2): %3"_qs.arg(key).arg(n).arg(text)));
            }
        }
    }

    void pluralSelection_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        const QString streak = QStringLiteral("statsStreakDays");
        QTest::addRow("en 1 day") << "en" << streak << 1 << "1 day";
        QTest::addRow("en 2 days") << "en" << streak << 2 << "2 days";
        QTest::addRow("en 0 days") << "en" << streak << 0 << "0 days";
        // congratsBody's English singular has no number, while its plural keeps it.
        QTest::addRow("en congrats 1 has no number")
            << "en"
            << "congratsBody" << 1 << "A full hour of practice this session — keep it up!";
        QTest::addRow("en congrats 2")
            << "en"
            << "congratsBody" << 2 << "2 hours of practice this session — unstoppable!";
        QTest::addRow("en congrats6 1")
            << "en"
            << "congratsBody6" << 1 << "Pros are just people who made one hour a habit.";
        // The Russian rows cover all three categories: 1 and 21 take one form, 2 and 22 another,
        // 5, 11 and 25 the third; 11 ends in 1 yet is not singular.
        QTest::addRow("ru 1") << "ru" << streak << 1 << "1 день";
        QTest::addRow("ru 2") << "ru" << streak << 2 << "2 дня";
        QTest::addRow("ru 5") << "ru" << streak << 5 << "5 дней";
        QTest::addRow("ru 11") << "ru" << streak << 11 << "11 дней";
        QTest::addRow("ru 21") << "ru" << streak << 21 << "21 день";
        QTest::addRow("ru 22") << "ru" << streak << 22 << "22 дня";
        QTest::addRow("ru 25") << "ru" << streak << 25 << "25 дней";
        QTest::addRow("id 1") << "id" << streak << 1 << "1 hari";
        QTest::addRow("id 2") << "id" << streak << 2 << "2 hari";
    }

    void pluralSelection() {
        QFETCH(QString, locale);
        QFETCH(QString, key);
        QFETCH(int, count);
        QFETCH(QString, expected);
        const auto table = AppLocalizations::load(locale);
        QVERIFY(table);
        QCOMPARE(table->plural(key, count), expected);
    }

    void singleFormLanguages_data() {
        QTest::addColumn<QString>("locale");
        for (const QString& locale : {u"ja"_qs, u"id"_qs, u"ko"_qs, u"zh"_qs, u"zh_Hant"_qs})
            QTest::addRow("%s", qPrintable(locale)) << locale;
    }

    // Japanese, Indonesian, Korean and Chinese say every count with one text.
    void singleFormLanguages() {
        QFETCH(QString, locale);
        const auto table = AppLocalizations::load(locale);
        QVERIFY(table);
        for (const QString& key : AppLocalizations::pluralKeys()) {
            // Renders at 7 and expects every other count to give the same text with 7 replaced,
            // which assumes the only 7 in each text is the count.
            const QString pattern = table->plural(key, 7);
            for (int n : {1, 2, 5, 11, 21, 22, 25})
                QCOMPARE(table->plural(key, n), QString(pattern).replace(u'7', QString::number(n)));
        }
    }

    void typedMessages() {
        const auto en = AppLocalizations::load(u"en"_qs);
        QVERIFY(en);
        // Typed accessors fill their arguments in order: 6, 11 and "5:04" land in the sentence as
        // they are passed.
        QCOMPARE(en->planSummary(6, 11, u"5:04"_qs),
                 u"+6 BPM per stage, 11 stages, about 5:04 total. Each speed change is preceded "
                 "by a one-measure count-in at the new tempo (not counted in the duration)."_qs);
        QCOMPARE(en->practiceStepIncrement(6), u"+6 BPM per stage"_qs);
        QCOMPARE(en->tunerStringsItem(6), u"6 strings"_qs);
        QCOMPARE(en->minutesValue(5), u"5 min"_qs);
        QCOMPARE(en->statsStreakDays(3), u"3 days"_qs);
        QCOMPARE(en->tabPractice(), u"Tempo Trainer"_qs);
        QCOMPARE(en->helpWheelFrag1(), u"The wheel works by "_qs);
        QCOMPARE(en->helpTapLine(),
                 u"\"TAP Tempo\": tap along a few times and the BPM is worked out for you."_qs);
    }

    void examplesAcrossTables_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        const QStringList texts{"Tempo-Training",     "Tempo Trainer", "Entrenador de tempo",
                                "Entraînement tempo", "Latihan tempo", "Allenamento tempo",
                                "テンポトレーニング", "템포 트레이닝", "Treino de andamento",
                                "Тренировка темпа",   "变速训练",      "變速訓練"};
        // texts is indexed in parallel with supportedLocales(), so its order must follow that list
        // and the list must have at least as many entries.
        for (int i = 0; i < texts.size(); ++i)
            QTest::addRow("%s", qPrintable(pv::supportedLocales()[i]))
                << pv::supportedLocales()[i] << texts[i];
    }

    void examplesAcrossTables() {
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        const auto table = AppLocalizations::load(locale);
        QVERIFY(table);
        QCOMPARE(table->tabPractice(), expected);
    }

    void deleteTooltipIsTheToolkits_data() { localeFile_data(); }

    // The preset slot's delete tooltip says what the toolkit's own delete buttons say,
    // wherever the toolkit is translated.
    void deleteTooltipIsTheToolkits() {
        QFETCH(QString, locale);
        QTranslator qt;
        // Loads Qt's own qtbase translation for the language from Qt's translation directory; a
        // language without one is skipped, not failed.
        if (!qt.load(pv::qlocaleFor(locale), u"qtbase"_qs, u"_"_qs,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QSKIP("the toolkit has no translation for this language");
        const auto table = AppLocalizations::load(locale);
        QVERIFY(table);
        QString toolkit = qt.translate("QFileDialog", "Delete");
        // translate gives an empty string when the file lacks the entry; the toolkit then shows
        // its English source text, so the table must say that.
        if (toolkit.isEmpty())
            toolkit = u"Delete"_qs;
        QCOMPARE(table->presetDeleteTooltip(), toolkit);
    }
};

// Runs with only a QCoreApplication; the .moc include supplies the meta-object code for the
// Q_OBJECT class defined in this .cpp.
QTEST_GUILESS_MAIN(StringTableTest)
#include "string_table_test.moc"
