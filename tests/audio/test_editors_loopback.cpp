// The editors' changes as the real OpenAL Soft mixer plays them, rendered offline through
// its loopback device: the home state drives the engine exactly as in the program.
#include "audio/openal_device.h"
#include "home/edit_transactions.h"
#include "home/meter_picker.h"
#include "home/preset_panel.h"
#include "home/volume_panel.h"
#include "home/home_page_state.h"
#include "home/transport.h"
#include "support/home_world.h"
#include "support/mix_analysis.h"

#include <QTest>
#include <cmath>

using namespace pv;
using namespace pv::test;

namespace {

constexpr qint64 beat = 22050; // one beat at 120 BPM, 44,100 samples a second

struct LoopbackHome : HomeWorld {
    OpenAlDevice audio{OpenAlDevice::Mode::Loopback};
    HomePageState home{services(audio)};
    EditTransactions& edits = *home.edits();
    VolumePanelState& volume = *home.volume();
    MeterPickerState& meter = *home.meter();
    PresetPanelState& presets = *home.presets();

    LoopbackHome() {
        store.values.setBool("countInEnabled", false);
        store.values.setString("timeSignature", "sixEight");
        store.values.setString("subdivision", "eighth");
        home.initState();
        if (!audio.isInitialised())
            qFatal("OpenAL loopback rendering is not available");
    }
    // The next `frames` samples (a whole number of 10 ms steps): virtual time moves on in
    // step with the mixer, so the engine's timers (its stream pump among them) run as they
    // would while a sound card pulls the same stretch.
    std::vector<float> render(qint64 frames) {
        std::vector<float> mix;
        while (qint64(mix.size()) < frames) {
            time.advance(std::chrono::milliseconds(10));
            const auto block = audio.render(441);
            mix.insert(mix.end(), block.begin(), block.end());
        }
        mix.resize(size_t(frames));
        return mix;
    }
};

} // namespace

class TestEditorsLoopback : public QObject {
    Q_OBJECT
private slots:
    // Swing switched on in the meter picker and the slider dragged near the shuffle: the
    // off-beat eighths of a 6/8 measure at 120 BPM sound two thirds into each beat.
    void swungEighthsSoundAtTwoThirds() {
        LoopbackHome r;
        r.meter.toggleSwing(true);
        r.meter.setSwing(0.66);
        r.home.transport()->startMetronome();
        r.time.runDue();
        const std::vector<float> mix = r.render(2 * 6 * beat);
        QList<qint64> want;
        for (int b = 0; b < 12; ++b)
            want << b * beat << b * beat + 14700;
        QCOMPARE(onsets(mix), want);
    }

    // The master slider is the mixer's global gain: the measure keeps playing where it was,
    // at the new level, and nothing is loaded again.
    void masterVolumeChangesTheLevelWithoutARestart() {
        LoopbackHome r;
        r.home.transport()->startMetronome();
        r.time.runDue();
        const qint64 measure = 6 * beat;
        const std::vector<float> full = r.render(measure);
        r.volume.setMasterVolume(0.5);
        r.time.runDue();
        const std::vector<float> half = r.render(measure);
        QVERIFY(!r.home.soundRestartPending());
        QCOMPARE(onsets(half), onsets(full));
        // Past the mixer's short gain ramp every sample is half of what it was.
        float worst = 0;
        for (size_t i = 4096; i < half.size(); ++i)
            worst = std::max(worst, std::fabs(half[i] - 0.5f * full[i]));
        QVERIFY2(worst < 1e-3f, qPrintable(QString::number(worst)));
        QVERIFY(peak(half) > 0.2f);
    }
};

QTEST_GUILESS_MAIN(TestEditorsLoopback)
#include "test_editors_loopback.moc"
