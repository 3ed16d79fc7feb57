#pragma once

#include "core/async.h"
#include "core/scheduler.h"
#include "tuner_tone.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>

namespace pv {

class KeyValueStore;
class MetronomeEngine;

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

public:
    TunerPageState(MetronomeEngine& engine, KeyValueStore& store, Scheduler& scheduler,
                   QObject* parent = nullptr);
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
    int activeStringIndex() const { return tone_.activeString().value_or(-1); }
    bool plucking() const { return tone_.plucking(); }
    QString readout() const { return tone_.readout(); }
    bool closing() const { return closing_; }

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
    // The close has done its work: remove the page.
    void closed();

private:
    void saveSelection();
    void selectionEdited(const TunerSelection& before);
    Async closeAsync(bool keep);
    Async restoreInitialSelection();

    MetronomeEngine& engine_;
    KeyValueStore& store_;
    TunerTone tone_;
    TunerSelection initialSelection_;
    Completion saveChain_ = Completion::completed();
    Completion finished_;
    bool closing_ = false;
    RequestGuard guard_;
};

} // namespace pv
