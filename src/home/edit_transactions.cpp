/*
 * Holds one settings snapshot per open editor, in opening order. Cancelling takes the snapshot out
 * before restoring it, so a later keep or cancel of that key does nothing. restoreAsync() puts the
 * settings back, then awaits the language, the presets and the settings save in turn, stopping
 * whenever the home page's life ticket says it is gone. settleAsync() closes editors newest first,
 * dropping those that keep on close and awaiting each restore, so its restores run one after
 * another.
 */
#include "edit_transactions.h"

#include "home_page_state.h"

#include <QLoggingCategory>
#include <algorithm>

Q_LOGGING_CATEGORY(lcEditors, "pulvano.editors", QtWarningMsg)

namespace pv {

EditTransactions::EditTransactions(HomePageState& home) : QObject(&home), home_(home) {}

void EditTransactions::beginEdit(const QString& key, bool keepsOnClose) {
    // Reopening a key drops its old snapshot and moves the key to the end, so it counts as newest.
    std::erase_if(snapshots_, [&](const OpenEdit& held) { return held.key == key; });
    snapshots_.push_back({key, captureSnapshot(), keepsOnClose});
    emit openEditorsChanged();
}

void EditTransactions::keepEdit(const QString& key) {
    if (std::erase_if(snapshots_, [&](const OpenEdit& held) { return held.key == key; }) == 0)
        return;
    emit openEditorsChanged();
    home_.flushSave();
}

Completion EditTransactions::cancelTransaction(const QString& key) {
    const auto held = std::find_if(snapshots_.begin(), snapshots_.end(),
                                   [&](const OpenEdit& h) { return h.key == key; });
    if (held == snapshots_.end())
        return Completion::completed();
    // Moved out and erased before the restore starts, so the entry is already gone while the
    // restore is still awaited.
    const SettingsSnapshot snapshot = std::move(held->snapshot);
    snapshots_.erase(held);
    emit openEditorsChanged();
    return restoreSnapshot(snapshot);
}

Completion EditTransactions::settleForClose() {
    return settleAsync();
}

Async EditTransactions::settleAsync() {
    const auto ticket = home_.lifeTicket();
    while (ticket.ownerAlive() && !snapshots_.empty()) {
        // Copied, not referenced, because cancelTransaction() erases this entry from the vector.
        const OpenEdit newest = snapshots_.back();
        if (newest.keepsOnClose) {
            // What it changed is written by the save that follows.
            snapshots_.pop_back();
            emit openEditorsChanged();
            continue;
        }
        const Completion restored = cancelTransaction(newest.key);
        // Each restore finishes before the next newest editor is looked at; the loop rechecks the
        // ticket because the owner may go while awaiting.
        co_await restored;
    }
}

QStringList EditTransactions::openEditors() const {
    QStringList keys;
    for (const OpenEdit& held : snapshots_)
        keys << held.key;
    return keys;
}

QString EditTransactions::newestQuickMenu() const {
    static const QStringList quickMenus{QStringLiteral("volume"), QStringLiteral("metroPresets"),
                                        QStringLiteral("trainerPresets")};
    const QStringList open = openEditors();
    for (auto key = open.crbegin(); key != open.crend(); ++key)
        if (quickMenus.contains(*key))
            return *key;
    return {};
}

bool EditTransactions::hasSnapshot(const QString& key) const {
    return openEditors().contains(key);
}

SettingsSnapshot EditTransactions::captureSnapshot() const {
    std::optional<QString> locale;
    if (home_.localeOverrideTag)
        locale = home_.localeOverrideTag();
    return captureSettingsSnapshot(home_.settings(), home_.swingRestoreSubdivision(), locale);
}

Completion EditTransactions::restoreSnapshot(const SettingsSnapshot& snapshot) {
    return restoreAsync(snapshot);
}

Async EditTransactions::restoreAsync(SettingsSnapshot snapshot) {
    const auto ticket = home_.lifeTicket();
    // Nothing saved or re-rendered in between may carry the values being put back over.
    home_.cancelPendingSave();
    if (home_.disposed())
        co_return;
    // Passed to restoredSettings(), which decides what to put back while settings are locked; the
    // swing subdivision is left alone in that case.
    const bool locked = home_.settingsLocked();
    home_.updateSetting([&](HomeSettings& s) { s = restoredSettings(s, snapshot, locked); });
    home_.cancelPendingSave(); // written below, at once
    if (!locked)
        home_.setSwingRestoreSubdivision(snapshot.swingRestoreSubdivision);
    emit restored();

    // Switched only when a language was captured, both hooks exist and the current tag differs
    // from the captured one.
    if (snapshot.localeOverride && home_.setLocaleOverride && home_.localeOverrideTag &&
        home_.localeOverrideTag() != *snapshot.localeOverride) {
        const Completion language = home_.setLocaleOverride(*snapshot.localeOverride);
        co_await language;
        if (language.failed())
            qCWarning(lcEditors) << "restoring the language:" << language.error();
        if (!ticket.ownerAlive())
            co_return;
    }
    // Read again after the await, as the settings may have changed meanwhile.
    const HomeSettings& now = home_.settings();
    const Completion presets =
        savePresets(now.metroPresets, now.trainerPresets, home_.services().store);
    co_await presets;
    if (presets.failed())
        qCWarning(lcEditors) << "restoring the presets:" << presets.error();
    if (!ticket.ownerAlive())
        co_return;
    const Completion saved = home_.saveNow();
    co_await saved;
    if (saved.failed())
        qCWarning(lcEditors) << "restoring the settings:" << saved.error();
    if (!ticket.ownerAlive())
        co_return;
    // Reached only after every write was attempted and the owner is still alive.
    home_.scheduleSoundRestart();
}

} // namespace pv
