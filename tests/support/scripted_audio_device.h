#pragma once

#include "audio/audio_device.h"
#include "core/clock.h"

#include <QList>
#include <QStringList>
#include <map>
#include <vector>

namespace pv::test {

// An audio device that plays nothing and records every call. Tests script its failures
// (a refused play, an undecodable sound) and can hold loads open to see what a newer
// request does to an older one that is still loading. Given a clock, its streams play in
// that clock's time at 44.1 kHz and run dry when nothing more is queued; without one they
// cannot tell their position.
class ScriptedAudioDevice final : public AudioDevice {
public:
    bool initialised = true;
    bool failInitialise = false;
    int failPlays = 0;        // the next N plays return an invalid handle
    bool throwOnPlay = false; // plays raise an error instead
    bool holdLoads = false;   // loads stay pending until completeLoads()
    bool holdRenders = false; // work sent to executor() waits for finishRenders()
    QString failLoadWith;     // non-empty: loads fail with this message
    double globalVolume = -1;
    const Clock* clock = nullptr;
    qint64 latencyMicros = 0;
    qint64 periodFrames = 1; // positions move in steps of this many frames, as a mixer's do
    QStringList log; // "load measure_1.wav", "play 1 loop", "stream 1", "stop 1", "release 1", ...

    struct Sound {
        QString name;
        QByteArray wav;
    };
    std::map<int, Sound> sounds; // loaded and not released
    std::map<int, int> voices;   // voice -> sound (-1 for a stream), playing and not stopped

    struct Chunk {
        int sound;
        QByteArray wav;
        qint64 from;
        qint64 count;
        qint64 at; // where it begins on the stream
    };
    struct Stream {
        std::vector<Chunk> chunks; // every chunk ever queued, in order
        qint64 queuedEnd = 0;
        qint64 taken = 0;
        qint64 playedBase = 0; // played when the stream last (re)started
        qint64 startedAt = -1;
        int restarts = 0;
    };
    std::map<int, Stream> streams;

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
    // Work the engine sent off its own thread, held back while holdRenders is set.
    class HeldExecutor final : public Executor {
    public:
        explicit HeldExecutor(const bool& hold) : hold_(hold) {}
        void run(std::function<void()> work, std::function<void()> done) override {
            if (!hold_) {
                work();
                done();
                return;
            }
            held.push_back({std::move(work), std::move(done)});
        }
        std::vector<std::pair<std::function<void()>, std::function<void()>>> held;

    private:
        const bool& hold_;
    };
    HeldExecutor heldExecutor{holdRenders};
    Executor& executor() override { return heldExecutor; }
    void finishRenders() {
        auto work = std::move(heldExecutor.held);
        heldExecutor.held.clear();
        for (auto& [run, done] : work) {
            run();
            done();
        }
    }

    void completeLoads() {
        auto loads = std::move(pending);
        pending.clear();
        for (auto& p : loads) {
            sounds[p.id] = p.sound;
            p.future.resolve(p.id);
        }
    }
    int openStream() override {
        if (throwOnPlay)
            throw Error("device refused");
        if (failPlays > 0) {
            --failPlays;
            log << "stream refused";
            return -1;
        }
        const int voice = nextVoice++;
        log << QStringLiteral("stream %1").arg(voice);
        voices[voice] = -1;
        streams[voice] = {};
        return voice;
    }
    bool queue(int voice, int sound, qint64 from, qint64 count) override {
        if (!voices.count(voice) || !streams.count(voice) || !sounds.count(sound))
            return false;
        Stream& s = streams[voice];
        if (clock && (s.startedAt < 0 || played(s) >= s.queuedEnd)) {
            if (s.startedAt >= 0)
                ++s.restarts;
            s.playedBase = s.queuedEnd;
            s.startedAt = clock->monotonicMicros();
        }
        s.chunks.push_back({sound, sounds[sound].wav, from, count, s.queuedEnd});
        s.queuedEnd += count;
        return true;
    }
    qint64 takeProcessed(int voice) override {
        if (!streams.count(voice))
            return 0;
        Stream& s = streams[voice];
        qint64 freed = 0;
        const qint64 now = played(s);
        for (const Chunk& c : s.chunks)
            if (c.at >= s.taken && c.at + c.count <= now)
                freed += c.count;
        s.taken += freed;
        return freed;
    }
    std::optional<StreamPosition> streamPosition(int voice) const override {
        const auto it = streams.find(voice);
        if (!clock || it == streams.end())
            return std::nullopt;
        const qint64 now = played(it->second);
        return StreamPosition{now - now % periodFrames, latencyMicros,
                              it->second.startedAt >= 0 && now < it->second.queuedEnd};
    }
    qint64 played(const Stream& s) const {
        if (!clock || s.startedAt < 0)
            return s.playedBase;
        const qint64 elapsed = (clock->monotonicMicros() - s.startedAt) * 44100 / 1'000'000;
        return std::min(s.queuedEnd, s.playedBase + elapsed);
    }
    // The sounds a stream has played so far, in order, once per stretch.
    QList<QByteArray> heard(int voice) const {
        QList<QByteArray> found;
        const auto it = streams.find(voice);
        if (it == streams.end())
            return found;
        int last = -1;
        for (const Chunk& c : it->second.chunks) {
            if (c.at > played(it->second))
                break;
            if (c.sound != last)
                found << c.wav;
            last = c.sound;
        }
        return found;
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
        streams.erase(voice);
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
