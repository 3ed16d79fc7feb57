#include "tuner_page.h"

#include "audio/metronome_engine.h"
#include "settings/key_value_store.h"

#include <QVariantMap>
#include <algorithm>
#include <functional>

namespace pv {

TunerSelection loadTunerSelection(const KeyValueStore& store) {
    TunerSelection s;
    s.instrument = instrumentFromName(store.getString(tunerKeys::instrument).value_or(QString()))
                       .value_or(TunerInstrument::guitar);

    const QList<int> counts = stringCounts(s.instrument);
    const qint64 count = store.getInt(tunerKeys::count).value_or(counts.first());
    s.count = std::find(counts.begin(), counts.end(), count) != counts.end() ? int(count)
                                                                             : counts.first();

    const qint64 last = tuningsFor(s.instrument, s.count).size() - 1;
    s.tuningIx = int(std::clamp<qint64>(store.getInt(tunerKeys::tuning).value_or(0), 0, last));

    const qint64 refHz = store.getInt(tunerKeys::refHz).value_or(defaultRefHz);
    s.refHz =
        std::find(refPitchChoices.begin(), refPitchChoices.end(), refHz) != refPitchChoices.end()
            ? int(refHz)
            : defaultRefHz;
    return s;
}

namespace {

Async writeEachKey(KeyValueStore& store, TunerSelection s) {
    const std::function<Completion()> writes[] = {
        [&] { return store.setString(tunerKeys::instrument, instrumentName(s.instrument)); },
        [&] { return store.setInt(tunerKeys::count, s.count); },
        [&] { return store.setInt(tunerKeys::tuning, s.tuningIx); },
        [&] { return store.setInt(tunerKeys::refHz, s.refHz); },
    };
    QString firstError;
    for (const auto& write : writes) {
        const Completion written = write();
        co_await written;
        if (written.failed() && firstError.isEmpty())
            firstError = written.error();
    }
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
    initialSelection_ = loadTunerSelection(store_);
    tone_.setSelection(initialSelection_);
    tone_.onChanged = [this] { emit toneChanged(); };
}

TunerPageState::~TunerPageState() {
    guard_.retire();
    tone_.onChanged = nullptr;
    tone_.silence();
}

int TunerPageState::instrumentIndex() const {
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
    if (selection().tuningIx >= 0 && selection().tuningIx < tunings.size())
        for (int note : tunings[selection().tuningIx].midiNotes)
            names.append(noteName(note));
    return names;
}

void TunerPageState::selectInstrument(int instrumentIndex) {
    if (closing_ || instrumentIndex < 0 || instrumentIndex >= int(allInstruments.size()))
        return;
    const TunerSelection before = selection();
    tone_.selectInstrument(allInstruments[instrumentIndex]);
    selectionEdited(before);
}

void TunerPageState::selectCount(int count) {
    if (closing_ || !stringCountChoices().contains(count))
        return;
    const TunerSelection before = selection();
    tone_.selectCount(count);
    selectionEdited(before);
}

void TunerPageState::selectTuning(int tuningIndex) {
    const auto& tunings = tuningsFor(selection().instrument, selection().count);
    if (closing_ || tuningIndex < 0 || tuningIndex >= tunings.size())
        return;
    tone_.selectTuning(tuningIndex);
    saveSelection();
    emit selectionChanged();
}

void TunerPageState::selectRefPitch(int choiceIndex) {
    if (closing_ || choiceIndex < 0 || choiceIndex >= int(refPitchChoices.size()))
        return;
    const TunerSelection before = selection();
    tone_.selectRefHz(refPitchChoices[choiceIndex]);
    selectionEdited(before);
}

void TunerPageState::selectString(int stringIndex) {
    if (closing_ || stringIndex < 0 || stringIndex >= selection().count)
        return;
    tone_.selectString(stringIndex);
}

void TunerPageState::selectionEdited(const TunerSelection& before) {
    if (selection() == before)
        return;
    saveSelection();
    emit selectionChanged();
    // The readout follows the pitch.
    emit toneChanged();
}

void TunerPageState::saveSelection() {
    // Each write starts when the one before has finished, failed or not, so the store ends
    // with the newest selection.
    Completion next;
    KeyValueStore& store = store_;
    const TunerSelection selection = this->selection();
    saveChain_.then([next, &store, selection](const Completion&) mutable {
        next.follow(writeTunerSelection(store, selection));
    });
    saveChain_ = next;
}

void TunerPageState::close(bool keep) {
    if (closing_)
        return;
    closing_ = true;
    emit closingChanged();
    closeAsync(keep);
}

Async TunerPageState::closeAsync(bool keep) {
    const auto alive = guard_.current();
    if (keep) {
        const Completion written = saveChain_;
        co_await written;
    } else {
        co_await restoreInitialSelection();
    }
    if (!alive.ownerAlive())
        co_return;
    finished_.finish();
    emit closed();
}

Async TunerPageState::restoreInitialSelection() {
    const auto alive = guard_.current();
    tone_.stopTone();
    const Completion silenced = engine_.stopTuner();
    co_await silenced;
    if (!alive.ownerAlive())
        co_return;
    const TunerSelection before = selection();
    tone_.setSelection(initialSelection_);
    if (selection() != before) {
        emit selectionChanged();
        emit toneChanged();
    }
    // Queued behind every earlier write, so the store ends as it was when the page opened.
    saveSelection();
    const Completion written = saveChain_;
    co_await written;
}

} // namespace pv
