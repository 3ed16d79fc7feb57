/*
 * Decides, before the audio library loads, which OpenAL Soft environment variables to set, and
 * sets them. gatherAudioStartupFacts reads the variables, the configuration files that exist, in
 * the library's reading order, and the kernel's sound card list. decideAudioStartup turns those
 * facts into a policy and touches nothing outside them. applyAudioStartupPolicy runs both and
 * writes the chosen variables, so it only has an effect when called before the library reads its
 * environment.
 */
#include "audio_startup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace pv {

namespace {

QString readSmallText(const QString& path) {
    // Configuration files are a few lines; anything that is not a regular file, or is
    // implausibly large, is not read (a FIFO would block the start).
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > 1024 * 1024)
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // At most 1 MiB is read even if the file grew after the size check.
    return QString::fromUtf8(file.read(1024 * 1024));
}

} // namespace

QStringList openAlConfigFiles() {
    // The system-wide file comes first; every later candidate overrides it and is appended after
    // it.
    QStringList candidates{QStringLiteral("/etc/openal/alsoft.conf")};
    QString dirs = qEnvironmentVariable("XDG_CONFIG_DIRS");
    if (dirs.isEmpty())
        dirs = QStringLiteral("/etc/xdg");
    // With XDG_CONFIG_DIRS "/a:/b" the loop adds /b/alsoft.conf before /a/alsoft.conf, since the
    // first listed folder is the most important.
    const QStringList systemDirs = dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // Read from the least to the most important folder, as the library does.
    for (auto it = systemDirs.crbegin(); it != systemDirs.crend(); ++it)
        candidates << *it + QStringLiteral("/alsoft.conf");
    const QString home = QDir::homePath();
    candidates << home + QStringLiteral("/.alsoftrc");
    QString userDir = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (userDir.isEmpty())
        userDir = home + QStringLiteral("/.config");
    candidates << userDir + QStringLiteral("/alsoft.conf");
    const QString named = qEnvironmentVariable("ALSOFT_CONF");
    if (!named.isEmpty())
        candidates << named;
    // Only paths that are regular files now are kept; a path named twice, such as ALSOFT_CONF
    // naming the user's file, stays in twice.
    QStringList existing;
    for (const QString& path : candidates)
        if (QFileInfo(path).isFile())
            existing << path;
    return existing;
}

bool configNamesDrivers(const QString& configText) {
    static const QRegularExpression section(QStringLiteral("^\\s*\\[\\s*([^\\]]*?)\\s*\\]"));
    static const QRegularExpression drivers(QStringLiteral("^\\s*drivers\\s*="));
    bool general = true; // keys before any section belong to the general one
    // A "[General]" header, in any case, turns counting back on; any other header turns it off
    // until the next header.
    for (const QString& line : configText.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        // Comments are recognised after leading blanks, because the test uses the trimmed line.
        if (trimmed.startsWith(QLatin1Char('#')))
            continue;
        if (const auto m = section.match(line); m.hasMatch()) {
            general = m.captured(1).compare(QLatin1String("general"), Qt::CaseInsensitive) == 0;
            continue;
        }
        // Only a key named exactly drivers, after optional blanks at the start of the line,
        // counts.
        if (general && drivers.match(line).hasMatch())
            return true;
    }
    return false;
}

AudioStartupFacts gatherAudioStartupFacts() {
    AudioStartupFacts facts;
    facts.driversVariable = qgetenv("ALSOFT_DRIVERS");
    facts.logLevelVariable = qgetenv("ALSOFT_LOGLEVEL");
    for (const QString& path : openAlConfigFiles())
        facts.configTexts << readSmallText(path);
    // No ALSA driver at all counts as no card.
    const QString cards = readSmallText(QStringLiteral("/proc/asound/cards"));
    // An unreadable or empty list counts as no card, as does the kernel's "no soundcards" text.
    facts.soundCardsListed = !cards.isEmpty() && !cards.contains(QLatin1String("no soundcards"));
    return facts;
}

AudioStartupPolicy decideAudioStartup(const AudioStartupFacts& facts) {
    AudioStartupPolicy policy;
    // qgetenv gives an empty value both when the variable is unset and when it is set empty, so
    // both get level 0.
    if (facts.logLevelVariable.isEmpty())
        policy.logLevel = QByteArrayLiteral("0");
    // A user-chosen driver list or a card present leaves drivers unset, and the library probes as
    // usual.
    if (!facts.driversVariable.isEmpty() || facts.soundCardsListed)
        return policy;
    for (const QString& text : facts.configTexts)
        if (configNamesDrivers(text))
            return policy;
    // Reached only without a card, without ALSOFT_DRIVERS and with no configuration file naming
    // drivers.
    policy.drivers = QByteArrayLiteral("pulse");
    return policy;
}

void applyAudioStartupPolicy() {
    const AudioStartupPolicy policy = decideAudioStartup(gatherAudioStartupFacts());
    if (policy.logLevel)
        qputenv("ALSOFT_LOGLEVEL", *policy.logLevel);
    if (policy.drivers)
        qputenv("ALSOFT_DRIVERS", *policy.drivers);
}

} // namespace pv
