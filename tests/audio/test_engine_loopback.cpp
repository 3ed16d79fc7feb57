// The engine on the real OpenAL Soft mixer, rendered offline through its loopback device:
// what these tests read is what a sound card would receive, sample by sample.
#include "audio/metronome_engine.h"
#include "audio/openal_device.h"
#include "core/manual_time.h"

#include <QTest>
#include <cmath>
#include <cstring>

using namespace pv;

namespace {

MeasureSound measure(int bpm, ClickTimbre accent = ClickTimbre::beepHigh) {
    MeasureSound m;
    m.bpm = bpm;
    m.accentTimbre = accent;
    return m;
}

// The samples of a WAV image as the mixer sees them.
std::vector<float> decoded(const QByteArray& wav) {
    std::vector<float> out(size_t((wav.size() - 44) / 2));
    for (size_t i = 0; i < out.size(); ++i) {
        qint16 v;
        std::memcpy(&v, wav.constData() + 44 + 2 * i, 2);
        out[i] = float(v) / 32768.0f;
    }
    return out;
}

QList<qint64> onsets(const std::vector<float>& s, qint64 offset = 0) {
    QList<qint64> found;
    qint64 quietSince = -1000;
    for (qint64 i = 0; i < qint64(s.size()); ++i) {
        if (std::fabs(s[size_t(i)]) > 1e-4f) {
            if (i - quietSince > 500)
                found << offset + i - 1;
            quietSince = i;
        }
    }
    return found;
}

float peak(const std::vector<float>& s, size_t from = 0) {
    float p = 0;
    for (size_t i = from; i < s.size(); ++i)
        p = std::max(p, std::fabs(s[i]));
    return p;
}

struct Rig {
    ManualTime time;
    OpenAlDevice audio{OpenAlDevice::Mode::Loopback};
    MetronomeEngine engine{audio, time, time};
    Rig() {
        if (engine.init().failed())
            qFatal("OpenAL loopback rendering is not available");
    }
};

} // namespace

class TestEngineLoopback : public QObject {
    Q_OBJECT
private slots:
    // A looping 130-BPM measure: clicks at 0, 20354, 40708, 61062, then every 81,415
    // samples the same offsets again, and the mix equals the measure sample for sample.
    void loopIsSampleExact() {
        Rig r;
        const QByteArray wav = ClickSynth::buildMeasureWav(measure(130));
        const std::vector<float> expected = decoded(wav);
        const qint64 n = 81415;
        QCOMPARE(qint64(expected.size()), n);
        r.engine.start(measure(130));
        r.time.runDue();
        QVERIFY(r.engine.hasMainVoice());

        const int loops = 12;
        std::vector<float> mix;
        // Rendered in odd-sized blocks, as a sound card would pull them.
        while (qint64(mix.size()) < loops * n) {
            const auto block = r.audio.render(4093);
            mix.insert(mix.end(), block.begin(), block.end());
        }
        QList<qint64> want;
        for (int loop = 0; loop < loops; ++loop)
            for (qint64 offset : {0, 20354, 40708, 61062})
                want << loop * n + offset;
        mix.resize(size_t(loops * n));
        QCOMPARE(onsets(mix), want);
        float worst = 0;
        for (qint64 i = 0; i < qint64(mix.size()); ++i)
            worst = std::max(worst, std::fabs(mix[size_t(i)] - expected[size_t(i % n)]));
        QVERIFY2(worst < 1e-4f, qPrintable(QString::number(worst)));
    }

    void startThenStopIsSilent() {
        Rig r;
        r.engine.start(measure(120));
        r.engine.stop();
        r.time.runDue();
        QCOMPARE(peak(r.audio.render(88200 * 2)), 0.0f);
        QCOMPARE(r.audio.voiceCount(), 0);
        QCOMPARE(r.audio.soundCount(), 0);
    }

    void quickStartsLeaveOnlyTheLastVoice() {
        Rig r;
        r.engine.start(measure(100));
        r.engine.start(measure(200, ClickTimbre::wood));
        r.engine.start(measure(120, ClickTimbre::tick));
        r.time.runDue();
        QCOMPARE(r.audio.voiceCount(), 1);
        QCOMPARE(r.audio.soundCount(), 1);
        const std::vector<float> expected =
            decoded(ClickSynth::buildMeasureWav(measure(120, ClickTimbre::tick)));
        const std::vector<float> mix = r.audio.render(int(expected.size()));
        float worst = 0;
        for (size_t i = 0; i < mix.size(); ++i)
            worst = std::max(worst, std::fabs(mix[i] - expected[i]));
        QVERIFY(worst < 1e-4f);
    }

    void globalVolumeSilencesAndRestores() {
        Rig r;
        const std::vector<float> expected = decoded(ClickSynth::buildMeasureWav(measure(120)));
        const int n = int(expected.size());
        r.engine.start(measure(120));
        r.time.runDue();
        QVERIFY(peak(r.audio.render(n)) > 0.5f);
        r.engine.setMasterVolume(0.0);
        // The mixer ramps gain changes over a short stretch; after it, nothing is heard.
        QCOMPARE(peak(r.audio.render(n), 2048), 0.0f);
        r.engine.setMasterVolume(1.0);
        const auto restored = r.audio.render(n);
        float worst = 0;
        for (int i = 2048; i < n; ++i)
            worst = std::max(worst, std::fabs(restored[size_t(i)] - expected[size_t(i)]));
        QVERIFY2(worst < 1e-4f, qPrintable(QString::number(worst)));
    }

    void undecodableImageFailsWithTheDecodersMessage() {
        Rig r;
        Completion played = r.engine.playOnce(QByteArray("RIFF garbage that is no WAV"));
        r.time.runDue();
        QVERIFY(played.failed());
        QVERIFY2(played.error().startsWith("Cannot decode measure_1.wav: "),
                 qPrintable(played.error()));
        QCOMPARE(r.audio.soundCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TestEngineLoopback)
#include "test_engine_loopback.moc"
