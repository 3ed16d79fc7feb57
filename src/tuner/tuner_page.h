#pragma once

#include "core/async.h"
#include "core/clock.h"
#include "core/scheduler.h"
#include "tuner_tone.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <memory>

namespace pv {

class CaptureDevice;
class KeyValueStore;
class MetronomeEngine;
class PitchListener;

// The stored keys of the tuner's selection, in the order they are written.
namespace tunerKeys {
inline const QString instrument = QStringLiteral("tunerInstrument");
inline const QString count = QStringLiteral("tunerCount");
inline const QString tuning = QStringLiteral("tunerTuning");
inline const QString refHz = QStringLiteral("tunerRefHz");
} // namespace tunerKeys

// Reads the stored selection. Each key is checked on its own: an absent or unknown
// instrument is the guitar, a count the instrument lacks is its first count, the tuning
// index is limited to the tunings of that count, and a pitch that is not offered is 440 Hz.
TunerSelection loadTunerSelection(const KeyValueStore& store);
// Writes the four keys in order, each awaited before the next. A failed key does not keep
// the others from being written; the completion then fails with the first error. The store
// must outlive the completion.
Completion writeTunerSelection(KeyValueStore& store, const TunerSelection& selection);

// The state of the tuner page: the selection with its storage, the tone, and the page's
// two ways out. The stored selection is read when the state is made, so the page shows it
// from its first frame and nothing the user picks can be overwritten by a late load.
//
// Whoever opens the page creates this, hands it to the view (TunerPage.qml, property
// `tuner`) and waits for finished() or closed(); the view calls close(). Then the opener
// removes the page and destroys this state, before the engine. Every change of the selection is
// written at once, in the order made; the close button keeps it (waiting for the writes),
// Esc puts back the selection the page opened with, on screen and in the store.
//
// Listen turns the page from playing reference tones to hearing the instrument: the tone
// stops and the pegs stay silent, the microphone is open while the page is shown (not while
// the window is the mini window, not once the page is closing), and the page shows the
// nearest note to what it hears, in cents from it at the selected A4, with the string of the
// tuning nearest to it lit. A microphone that is missing, refuses or stops sending sound turns
// Listen off and says so. Every opening starts with the reference tones.
class TunerPageState : public QObject {
    Q_OBJECT
    // Index into allInstruments.
    Q_PROPERTY(int instrument READ instrumentIndex NOTIFY selectionChanged)
    // Localized-string keys of the instrument buttons, in allInstruments order.
    Q_PROPERTY(QStringList instrumentKeys READ instrumentKeys CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY selectionChanged)
    // The string counts offered for the instrument, and which one is selected.
    Q_PROPERTY(QList<int> stringCounts READ stringCountChoices NOTIFY selectionChanged)
    Q_PROPERTY(int countIndex READ countIndex NOTIFY selectionChanged)
    // Per tuning of the instrument and count: {key, label}. A reserved label has a
    // localized-string key; any other is shown as it stands, key empty.
    Q_PROPERTY(QVariantList tunings READ tuningEntries NOTIFY selectionChanged)
    Q_PROPERTY(int tuningIndex READ tuningIndex NOTIFY selectionChanged)
    // "440 Hz", in the order of refPitchChoices.
    Q_PROPERTY(QStringList refPitchLabels READ refPitchLabels CONSTANT)
    Q_PROPERTY(int refPitchIndex READ refPitchIndex NOTIFY selectionChanged)
    // The note name of each string of the selected tuning, string 1 first.
    Q_PROPERTY(QStringList noteNames READ noteNames NOTIFY selectionChanged)
    // The sounding string (0-based), -1 while silent.
    Q_PROPERTY(int activeString READ activeStringIndex NOTIFY toneChanged)
    Q_PROPERTY(bool plucking READ plucking NOTIFY toneChanged)
    // "E2 · 82.4 Hz" for the sounding string; empty while silent.
    Q_PROPERTY(QString readout READ readout NOTIFY toneChanged)
    Q_PROPERTY(bool closing READ closing NOTIFY closingChanged)
    Q_PROPERTY(bool listening READ listening NOTIFY listenChanged)
    // Localized-string key of why listening ended (no microphone, refused, stopped sending);
    // empty when there is nothing to say.
    Q_PROPERTY(QString listenProblem READ listenProblem NOTIFY listenChanged)
    // Whether a note is heard; the rest of the heard-note properties are empty or 0 when not.
    Q_PROPERTY(bool heard READ heard NOTIFY heardChanged)
    // The nearest note's name without its octave ("F#"), its octave, the frequency heard
    // ("110.8 Hz") and how far it lies from the note, -50 to +50 cents.
    Q_PROPERTY(QString heardName READ heardName NOTIFY heardChanged)
    Q_PROPERTY(int heardOctave READ heardOctave NOTIFY heardChanged)
    Q_PROPERTY(QString heardHz READ heardHz NOTIFY heardChanged)
    Q_PROPERTY(double heardCents READ heardCents NOTIFY heardChanged)
    // "+12 ¢", "−3 ¢", rounded to whole cents.
    Q_PROPERTY(QString heardCentsText READ heardCentsText NOTIFY heardChanged)
    Q_PROPERTY(bool heardInTune READ heardInTune NOTIFY heardChanged)
    Q_PROPERTY(double inTuneCents READ inTuneCents CONSTANT)

public:
    // Within this many cents of the note, a string is in tune.
    static constexpr double inTuneCentsLimit = 3;

    // Without a microphone: Listen only reports that there is none.
    TunerPageState(MetronomeEngine& engine, KeyValueStore& store, Scheduler& scheduler,
                   QObject* parent = nullptr);
    TunerPageState(MetronomeEngine& engine, KeyValueStore& store, Scheduler& scheduler,
                   CaptureDevice& capture, const Clock& clock, QObject* parent = nullptr);
    // Ends the repetition and silences the tuner voice: no tone outlives the page.
    ~TunerPageState() override;

    const TunerSelection& selection() const { return tone_.selection(); }
    // The selection as loaded when the page opened: what Esc restores.
    const TunerSelection& initialSelection() const { return initialSelection_; }
    const TunerTone& tone() const { return tone_; }

    int instrumentIndex() const;
    QStringList instrumentKeys() const;
    int count() const { return selection().count; }
    QList<int> stringCountChoices() const;
    int countIndex() const;
    QVariantList tuningEntries() const;
    int tuningIndex() const { return selection().tuningIx; }
    QStringList refPitchLabels() const;
    int refPitchIndex() const;
    QStringList noteNames() const;
    // The sounding string, or while listening the string nearest to the heard note.
    int activeStringIndex() const;
    bool plucking() const { return tone_.plucking(); }
    QString readout() const { return tone_.readout(); }
    bool closing() const { return closing_; }
    bool listening() const { return listening_; }
    QString listenProblem() const { return listenProblem_; }
    bool heard() const;
    QString heardName() const;
    int heardOctave() const;
    QString heardHz() const;
    double heardCents() const;
    QString heardCentsText() const;
    bool heardInTune() const;
    double inTuneCents() const { return inTuneCentsLimit; }
    // The heard frequency, when a note is heard.
    std::optional<double> heardFrequency() const;
    const PitchListener* listener() const { return listener_.get(); }

    // The Listen switch. Ignored once the page is closing.
    Q_INVOKABLE void setListening(bool on);
    // Whether the page is on screen (false while the window is the mini window): the
    // microphone is open only while it is.
    void setPageShown(bool shown);

    // The page's controls. Each change of the selection is written; once the page is
    // closing, they do nothing.
    Q_INVOKABLE void selectInstrument(int instrumentIndex);
    Q_INVOKABLE void selectCount(int count);
    // Any choice, also the current one, ends the repetition and is written.
    Q_INVOKABLE void selectTuning(int tuningIndex);
    Q_INVOKABLE void selectRefPitch(int choiceIndex);
    // A tap on a peg: starts, moves or stops the repeating tone.
    Q_INVOKABLE void selectString(int stringIndex);

    // keep: the close button, which waits for every queued write. Otherwise Esc: the tone
    // stops, the opening selection comes back on screen and is written after every earlier
    // write. A second request while closing is ignored.
    Q_INVOKABLE void close(bool keep);
    // Finishes when the page may go, after close().
    Completion finished() const { return finished_; }
    // The last queued write of the selection; writes run one after another.
    Completion saveChain() const { return saveChain_; }

signals:
    void selectionChanged();
    void toneChanged();
    void closingChanged();
    void listenChanged();
    void heardChanged();
    // The close has done its work: remove the page.
    void closed();

private:
    void saveSelection();
    void selectionEdited(const TunerSelection& before);
    Async closeAsync(bool keep);
    Async restoreInitialSelection();
    void updateListener();
    void listenerStatusChanged();

    MetronomeEngine& engine_;
    KeyValueStore& store_;
    TunerTone tone_;
    TunerSelection initialSelection_;
    Completion saveChain_ = Completion::completed();
    Completion finished_;
    bool closing_ = false;
    bool listening_ = false;
    bool shown_ = true;
    QString listenProblem_;
    std::unique_ptr<PitchListener> listener_;
    RequestGuard guard_;
};

} // namespace pv
