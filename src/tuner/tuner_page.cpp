/*
 * Connects the tuner page view to the tone, the settings store and the microphone. Selection edits
 * go through TunerTone and are compared with a snapshot taken beforehand. Each real change is
 * queued on saveChain_ as one batched write, so writes run strictly one after another in the order
 * made. While listening, PitchListener readings replace the tone as the source of the lit string,
 * and the heard-note properties are derived on demand from heardFrequency and the selected A4.
 * close() sets closing_, which blocks every select and the Listen switch, and shuts the
 * microphone. It then either waits for the queued writes or restores and writes the opening
 * selection, and only then emits closed().
 */
#include "tuner_page.h"

#include "audio/metronome_engine.h"
#include "pitch/note_offset.h"
#include "pitch_listener.h"
#include "settings/key_value_store.h"

#include <QVariantMap>
#include <algorithm>
#include <cmath>
#include <functional>

namespace pv {

TunerSelection loadTunerSelection(const KeyValueStore& store) {
    TunerSelection s;
    // The keys are read in dependency order: the instrument decides which counts are valid, and
    // the count decides how far the tuning index may reach.
    s.instrument = instrumentFromName(store.getString(tunerKeys::instrument).value_or(QString()))
                       .value_or(TunerInstrument::guitar);

    const QList<int> counts = stringCounts(s.instrument);
    const qint64 count = store.getInt(tunerKeys::count).value_or(counts.first());
    // A count the instrument lacks falls back to its default: a stored 7 with bass (counts 4 and
    // 5) becomes 4.
    s.count = std::find(counts.begin(), counts.end(), count) != counts.end() ? int(count)
                                                                             : counts.first();

    const qint64 last = tuningsFor(s.instrument, s.count).size() - 1;
    // Clamped, not rejected: a stored 5 for a four-string bass, which has three tunings, becomes
    // 2, and a negative index becomes 0.
    s.tuningIx = int(std::clamp<qint64>(store.getInt(tunerKeys::tuning).value_or(0), 0, last));

    const qint64 refHz = store.getInt(tunerKeys::refHz).value_or(defaultRefHz);
    // Only offered pitches are accepted: 437 is not in refPitchChoices, so it becomes 440.
    s.refHz =
        std::find(refPitchChoices.begin(), refPitchChoices.end(), refHz) != refPitchChoices.end()
            ? int(refHz)
            : defaultRefHz;
    return s;
}

namespace {

Async writeEachKey(KeyValueStore& store, TunerSelection s) {
    // Each lambda starts its write only when called, so the loop below sets the order; s is the
    // coroutine's own copy of the parameter and lives for the whole loop.
    const std::function<Completion()> writes[] = {
        [&] { return store.setString(tunerKeys::instrument, instrumentName(s.instrument)); },
        [&] { return store.setInt(tunerKeys::count, s.count); },
        [&] { return store.setInt(tunerKeys::tuning, s.tuningIx); },
        [&] { return store.setInt(tunerKeys::refHz, s.refHz); },
    };
    QString firstError;
    for (const auto& write : writes) {
        const Completion written = write();
        // Each write is awaited before the next one starts; a failure is remembered but does not
        // stop the loop.
        co_await written;
        if (written.failed() && firstError.isEmpty())
            firstError = written.error();
    }
    // Thrown only after all four writes were attempted, carrying the message of the first failure.
    if (!firstError.isEmpty())
        throw Error(firstError);
}

} // namespace

Completion writeTunerSelection(KeyValueStore& store, const TunerSelection& selection) {
    // One rewrite of the settings file for the four keys.
    return store.writeBatch([&] { return Completion(writeEachKey(store, selection)); });
}

TunerPageState::TunerPageState(MetronomeEngine& engine, KeyValueStore& store, Scheduler& scheduler,
                               QObject* parent)
    : QObject(parent), engine_(engine), store_(store), tone_(engine, scheduler) {
    // The selection is loaded before the tone gets it, so the first frame already shows the stored
    // choices and Esc has a snapshot to restore.
    initialSelection_ = loadTunerSelection(store_);
    tone_.setSelection(initialSelection_);
    // Tone changes, such as a string starting or stopping or a pluck flash, reach the view as
    // toneChanged.
    tone_.onChanged = [this] { emit toneChanged(); };
}

TunerPageState::TunerPageState(MetronomeEngine& engine, KeyValueStore& store, Scheduler& scheduler,
                               CaptureDevice& capture, const Clock& clock, QObject* parent)
    : TunerPageState(engine, store, scheduler, parent) {
    listener_ = std::make_unique<PitchListener>(capture, clock, scheduler);
    connect(listener_.get(), &PitchListener::statusChanged, this,
            &TunerPageState::listenerStatusChanged);
    // A new reading changes the heard properties and, while listening, the lit string, which the
    // view reads through activeString under toneChanged.
    connect(listener_.get(), &PitchListener::readingChanged, this, [this] {
        emit heardChanged();
        emit toneChanged();
    });
}

TunerPageState::~TunerPageState() {
    // Order matters here. The guard is retired so that coroutines resuming later see the owner
    // gone. The listener is disconnected before it is destroyed, so its last signals do not reach
    // this object. onChanged is cleared before silence(), so stopTone's callback emits nothing
    // from a half-destroyed object.
    guard_.retire();
    if (listener_)
        listener_->disconnect(this);
    listener_.reset();
    tone_.onChanged = nullptr;
    tone_.silence();
}

int TunerPageState::instrumentIndex() const {
    // The instrument is always one of allInstruments, so find never reaches end and the index
    // stays in 0–2.
    return int(std::find(allInstruments.begin(), allInstruments.end(), selection().instrument) -
               allInstruments.begin());
}

QStringList TunerPageState::instrumentKeys() const {
    QStringList keys;
    for (TunerInstrument instrument : allInstruments)
        keys.append(instrumentLabelKey(instrument));
    return keys;
}

QList<int> TunerPageState::stringCountChoices() const {
    return stringCounts(selection().instrument);
}

int TunerPageState::countIndex() const {
    // indexOf yields -1 for a count that is not offered; loadTunerSelection and selectCount let
    // only offered counts in.
    return int(stringCountChoices().indexOf(selection().count));
}

QVariantList TunerPageState::tuningEntries() const {
    QVariantList entries;
    for (const Tuning& tuning : tuningsFor(selection().instrument, selection().count)) {
        entries.append(
            QVariantMap{{QStringLiteral("key"), tuningLabelKey(tuning.label).value_or(QString())},
                        {QStringLiteral("label"), tuning.label}});
    }
    return entries;
}

QStringList TunerPageState::refPitchLabels() const {
    QStringList labels;
    for (int hz : refPitchChoices)
        labels.append(QString::number(hz) + QStringLiteral(" Hz"));
    return labels;
}

int TunerPageState::refPitchIndex() const {
    return int(std::find(refPitchChoices.begin(), refPitchChoices.end(), selection().refHz) -
               refPitchChoices.begin());
}

QStringList TunerPageState::noteNames() const {
    QStringList names;
    const auto& tunings = tuningsFor(selection().instrument, selection().count);
    // The guard means a tuning index outside the list yields no names rather than an out-of-range
    // access.
    if (selection().tuningIx >= 0 && selection().tuningIx < tunings.size())
        for (int note : tunings[selection().tuningIx].midiNotes)
            names.append(noteName(note));
    return names;
}

void TunerPageState::selectInstrument(int instrumentIndex) {
    if (closing_ || instrumentIndex < 0 || instrumentIndex >= int(allInstruments.size()))
        return;
    // Snapshot taken before the edit, so selectionEdited can skip the save and the signals when
    // nothing changed, for example when the current instrument is picked again.
    const TunerSelection before = selection();
    tone_.selectInstrument(allInstruments[instrumentIndex]);
    selectionEdited(before);
}

void TunerPageState::selectCount(int count) {
    if (closing_ || !stringCountChoices().contains(count))
        return;
    const TunerSelection before = selection();
    // TunerTone resets the tuning index to 0 when the count changes.
    tone_.selectCount(count);
    selectionEdited(before);
}

void TunerPageState::selectTuning(int tuningIndex) {
    const auto& tunings = tuningsFor(selection().instrument, selection().count);
    if (closing_ || tuningIndex < 0 || tuningIndex >= tunings.size())
        return;
    tone_.selectTuning(tuningIndex);
    // There is no before/after comparison here: even reselecting the current tuning is written and
    // signalled, and stopTone has already emitted toneChanged through onChanged.
    saveSelection();
    emit selectionChanged();
}

void TunerPageState::selectRefPitch(int choiceIndex) {
    if (closing_ || choiceIndex < 0 || choiceIndex >= int(refPitchChoices.size()))
        return;
    const TunerSelection before = selection();
    // With a sounding string, the tone replays at once at the new pitch.
    tone_.selectRefHz(refPitchChoices[choiceIndex]);
    selectionEdited(before);
}

void TunerPageState::selectString(int stringIndex) {
    // While listening the pegs stay silent: the microphone would hear the tone.
    if (closing_ || listening_ || stringIndex < 0 || stringIndex >= selection().count)
        return;
    // TunerTone toggles: tapping the sounding string again stops it.
    tone_.selectString(stringIndex);
}

void TunerPageState::selectionEdited(const TunerSelection& before) {
    if (selection() == before)
        return;
    saveSelection();
    emit selectionChanged();
    // The readout follows the pitch, the heard note the reference and the lit string the tuning.
    emit toneChanged();
    // Outside a heard note the heard properties are empty whatever the selection, so they are
    // re-signalled only while a note is heard.
    if (heard())
        emit heardChanged();
}

void TunerPageState::saveSelection() {
    // Each write starts when the one before has finished, failed or not, so the store ends
    // with the newest selection.
    Completion next;
    // The store is captured by reference and the selection by value, so a later edit cannot change
    // what this queued write stores.
    KeyValueStore& store = store_;
    const TunerSelection selection = this->selection();
    // The callback runs whatever the outcome of the previous write, and next then follows the new
    // batch. For edits A then B, B's write waits until A's completes, so the store ends with B.
    saveChain_.then([next, &store, selection](const Completion&) mutable {
        next.follow(writeTunerSelection(store, selection));
    });
    // saveChain_ now points to this write, so the next edit and closeAsync queue behind it.
    saveChain_ = next;
}

void TunerPageState::close(bool keep) {
    if (closing_)
        return;
    // Set before updateListener so that wanted is false and the microphone stops, and before
    // closeAsync so that no control can queue another write while closing.
    closing_ = true;
    emit closingChanged();
    // The microphone closes with the page, at once.
    updateListener();
    // Not awaited: the outcome is reported through finished_ and closed().
    closeAsync(keep);
}

Async TunerPageState::closeAsync(bool keep) {
    const auto alive = guard_.current();
    if (keep) {
        // Copied before awaiting; since the controls are blocked by now, this is the last write
        // queued from the page.
        const Completion written = saveChain_;
        co_await written;
    } else {
        co_await restoreInitialSelection();
    }
    // The state may be destroyed during the wait, and after that nothing here may touch members.
    if (!alive.ownerAlive())
        co_return;
    finished_.finish();
    emit closed();
}

Async TunerPageState::restoreInitialSelection() {
    const auto alive = guard_.current();
    tone_.stopTone();
    // stopTone only ends the repetition; the engine is also asked to stop the tuner voice, and the
    // restore waits until it has.
    const Completion silenced = engine_.stopTuner();
    co_await silenced;
    if (!alive.ownerAlive())
        co_return;
    const TunerSelection before = selection();
    tone_.setSelection(initialSelection_);
    // Signals only when the restore changed something visible.
    if (selection() != before) {
        emit selectionChanged();
        emit toneChanged();
    }
    // Queued behind every earlier write, so the store ends as it was when the page opened.
    saveSelection();
    // Waiting on the chain includes this final write, so the closing Esc path finishes only once
    // the opening selection has been written last.
    const Completion written = saveChain_;
    co_await written;
}

int TunerPageState::activeStringIndex() const {
    // When not listening, this is the tone's sounding string, or -1 when silent.
    if (!listening_)
        return tone_.activeString().value_or(-1);
    const std::optional<double> hz = heardFrequency();
    if (!hz)
        return -1;
    // The string whose pitch lies nearest to the heard one, in cents.
    const auto& tunings = tuningsFor(selection().instrument, selection().count);
    if (selection().tuningIx < 0 || selection().tuningIx >= tunings.size())
        return -1;
    const QList<int>& notes = tunings[selection().tuningIx].midiNotes;
    int nearest = -1;
    double nearestCents = 0;
    for (int i = 0; i < notes.size(); ++i) {
        // Absolute distance in cents. At 440 Hz, a heard 110.8 Hz against guitar string 5 (MIDI
        // 45, 110 Hz) gives 1200·log2(110.8/110) ≈ 12.5 cents, far closer than string 4 at about
        // 146.8 Hz.
        const double cents = std::abs(1200 * std::log2(*hz / freqOf(notes[i], selection().refHz)));
        // The strict comparison keeps the earlier string on a tie.
        if (nearest < 0 || cents < nearestCents) {
            nearest = i;
            nearestCents = cents;
        }
    }
    return nearest;
}

std::optional<double> TunerPageState::heardFrequency() const {
    // A leftover reading is ignored once listening is off.
    if (!listening_ || !listener_ || !listener_->reading())
        return std::nullopt;
    return listener_->reading()->hz;
}

namespace {

std::optional<NoteOffset> offsetOf(std::optional<double> hz, int refHz) {
    return hz ? nearestNote(*hz, refHz) : std::nullopt;
}

int octaveOf(int midiNote) {
    // Floor division keeps the octave right for negative notes: -1 gives octave -2, where integer
    // division would give -1.
    return int(std::floor(midiNote / 12.0)) - 1;
}

} // namespace

bool TunerPageState::heard() const {
    return offsetOf(heardFrequency(), selection().refHz).has_value();
}

QString TunerPageState::heardName() const {
    const auto offset = offsetOf(heardFrequency(), selection().refHz);
    if (!offset)
        return {};
    // The page's own note names, without the octave, which the page shows apart.
    const QString name = noteName(offset->midiNote);
    // Drops as many trailing characters as the octave has digits: note 45 is A2, octave 2 has one
    // digit, so the result is A.
    return name.chopped(QString::number(octaveOf(offset->midiNote)).size());
}

int TunerPageState::heardOctave() const {
    const auto offset = offsetOf(heardFrequency(), selection().refHz);
    return offset ? octaveOf(offset->midiNote) : 0;
}

QString TunerPageState::heardHz() const {
    const std::optional<double> hz = heardFrequency();
    return hz ? QString::number(*hz, 'f', 1) + QStringLiteral(" Hz") : QString();
}

double TunerPageState::heardCents() const {
    const auto offset = offsetOf(heardFrequency(), selection().refHz);
    return offset ? offset->cents : 0;
}

QString TunerPageState::heardCentsText() const {
    if (!heard())
        return {};
    // Rounded first so the sign matches the shown number: -0.4 becomes 0 and shows as 0 ¢ without
    // a sign, while -3.4 shows as −3 ¢ with a minus-sign character.
    const long cents = std::lround(heardCents());
    const QString sign = cents > 0   ? QStringLiteral("+")
                         : cents < 0 ? QStringLiteral("\u2212")
                                     : QString();
    return sign + QString::number(std::abs(cents)) + QStringLiteral(" \u00A2");
}

bool TunerPageState::heardInTune() const {
    const auto offset = offsetOf(heardFrequency(), selection().refHz);
    // The limit is inclusive: exactly 3 cents off still counts as in tune.
    return offset && std::abs(offset->cents) <= inTuneCentsLimit;
}

void TunerPageState::setListening(bool on) {
    if (closing_ || on == listening_)
        return;
    listening_ = on;
    // Any new switch position clears the previous problem message.
    listenProblem_.clear();
    if (on)
        tone_.silence();
    emit listenChanged();
    updateListener();
    emit heardChanged();
    emit toneChanged();
}

void TunerPageState::setPageShown(bool shown) {
    if (shown_ == shown)
        return;
    shown_ = shown;
    updateListener();
}

void TunerPageState::updateListener() {
    // The microphone is open only with Listen on, the page shown and the page not closing.
    const bool wanted = listening_ && shown_ && !closing_;
    if (!listener_) {
        // Without any listener, noDevice is reported, which turns Listen straight back off with
        // the missing-microphone message.
        if (wanted)
            listenerStatusChanged();
        return;
    }
    if (wanted)
        listener_->start();
    else
        listener_->stop();
}

void TunerPageState::listenerStatusChanged() {
    const PitchListener::Status status =
        listener_ ? listener_->status() : PitchListener::Status::noDevice;
    QString problem;
    switch (status) {
    case PitchListener::Status::noDevice:
        problem = QStringLiteral("tunerMicMissing");
        break;
    case PitchListener::Status::refused:
        problem = QStringLiteral("tunerMicRefused");
        break;
    case PitchListener::Status::stopped:
        problem = QStringLiteral("tunerMicStopped");
        break;
    case PitchListener::Status::off:
    case PitchListener::Status::listening:
        // These states leave listening and the message as they are.
        return;
    }
    // Listening has ended: the switch goes off, the line says why, the pegs play again.
    listening_ = false;
    listenProblem_ = problem;
    emit listenChanged();
    emit heardChanged();
    emit toneChanged();
}

} // namespace pv
