#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace pv {

// How the audio library is started in this process, decided once before it loads.
//
// OpenAL Soft reports missing sound hardware on stderr, and probing the hardware backends
// on a machine without a sound card fills stderr with their libraries' complaints. So the
// log stays quiet unless the user asked for a level, and without a card only the sound
// server is tried — but only when nothing the user configured names the drivers: a
// `drivers = …` line in any OpenAL Soft configuration file (the system's, the user's, or
// the one ALSOFT_CONF names) or the ALSOFT_DRIVERS variable always wins.
struct AudioStartupFacts {
    QByteArray driversVariable;   // ALSOFT_DRIVERS as set
    QByteArray logLevelVariable;  // ALSOFT_LOGLEVEL as set
    QStringList configTexts;      // the configuration files that exist, in reading order
    bool soundCardsListed = true; // the kernel lists at least one sound card
};

struct AudioStartupPolicy {
    std::optional<QByteArray> logLevel; // a value to give ALSOFT_LOGLEVEL, if any
    std::optional<QByteArray> drivers;  // a value to give ALSOFT_DRIVERS, if any
};

// The configuration files OpenAL Soft reads on this system, in its order.
QStringList openAlConfigFiles();
// Whether a configuration text sets `drivers` in its general section.
bool configNamesDrivers(const QString& configText);
// The facts of this machine and process.
AudioStartupFacts gatherAudioStartupFacts();
AudioStartupPolicy decideAudioStartup(const AudioStartupFacts& facts);
// Gathers, decides and sets the variables; called once before the audio device opens.
void applyAudioStartupPolicy();

} // namespace pv
