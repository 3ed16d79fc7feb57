#pragma once

#include "audio/audio_device.h"

#include <QList>
#include <QStringList>
#include <map>
#include <vector>

namespace pv::test {

// An audio device that plays nothing and records every call. Tests script its failures
// (a refused play, an undecodable sound) and can hold loads open to see what a newer
// request does to an older one that is still loading.
class ScriptedAudioDevice final : public AudioDevice {
public:
    bool initialised = true;
    bool failInitialise = false;
    int failPlays = 0;         // the next N plays return an invalid handle
    bool throwOnPlay = false;  // plays raise an error instead
    bool holdLoads = false;    // loads stay pending until completeLoads()
    QString failLoadWith;      // non-empty: loads fail with this message
    double globalVolume = -1;
    QStringList log;           // "load measure_1.wav", "play 1 loop", "stop 1", "release 1", ...

    struct Sound {
        QString name;
        QByteArray wav;
    };
    std::map<int, Sound> sounds;   // loaded and not released
    std::map<int, int> voices;     // voice -> sound, playing and not stopped

    bool isInitialised() const override { return initialised; }
    Completion initialise() override {
        if (failInitialise)
            return Completion::failure("no output");
        initialised = true;
        return Completion::completed();
    }
    Future<int> loadSound(const QString& name, const QByteArray& wav) override {
        log << "load " + name;
        if (!failLoadWith.isEmpty())
            return Future<int>::failure(failLoadWith);
        const int id = nextSound++;
        Future<int> f;
        if (holdLoads) {
            pending.push_back({f, id, {name, wav}});
        } else {
            sounds[id] = {name, wav};
            f.resolve(id);
        }
        return f;
    }
    void completeLoads() {
        auto loads = std::move(pending);
        pending.clear();
        for (auto& p : loads) {
            sounds[p.id] = p.sound;
            p.future.resolve(p.id);
        }
    }
    int play(int sound, bool looping) override {
        log << QStringLiteral("play %1%2").arg(sound).arg(looping ? " loop" : "");
        if (throwOnPlay)
            throw Error("device refused");
        if (failPlays > 0) {
            --failPlays;
            return -1;
        }
        const int voice = nextVoice++;
        voices[voice] = sound;
        return voice;
    }
    bool isValidVoiceHandle(int voice) const override { return voices.count(voice) > 0; }
    void setProtectVoice(int voice, bool) override { protectedVoices << voice; }
    Completion stop(int voice) override {
        log << QStringLiteral("stop %1").arg(voice);
        voices.erase(voice);
        return Completion::completed();
    }
    Completion releaseSound(int sound) override {
        log << QStringLiteral("release %1").arg(sound);
        for (auto it = voices.begin(); it != voices.end();)
            it = it->second == sound ? voices.erase(it) : std::next(it);
        sounds.erase(sound);
        return Completion::completed();
    }
    void setGlobalVolume(double volume) override { globalVolume = volume; }

    QList<int> protectedVoices;

private:
    struct PendingLoad {
        Future<int> future;
        int id;
        Sound sound;
    };
    std::vector<PendingLoad> pending;
    int nextSound = 1;
    int nextVoice = 1;
};

} // namespace pv::test
