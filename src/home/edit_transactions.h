#pragma once

#include "core/async.h"
#include "settings/settings_snapshot.h"

#include <QObject>
#include <QStringList>
#include <vector>

namespace pv {

class HomePageState;

// The cancellable settings editors' transactions: the meter picker, the volume panel, the
// preset panel, the range picker and the options drawer. Each open editor holds a snapshot of
// the settings taken when it opened: Esc puts the snapshot back and stores it, every other
// close keeps the changes and writes the pending save at once.
class EditTransactions : public QObject {
    Q_OBJECT
    // Keys of the open editors, oldest first.
    Q_PROPERTY(QStringList openEditors READ openEditors NOTIFY openEditorsChanged)

public:
    explicit EditTransactions(HomePageState& home);

    // begin captures a snapshot under key (a key opened again starts afresh); keep drops it
    // and writes the pending save at once; cancel removes it and restores it. keep and cancel
    // do nothing for a key without a snapshot, so the close that follows a cancel keeps
    // nothing more. An editor whose only keeping close is its OK (the meter picker, the range
    // picker) opens with keepsOnClose false; the others keep on every close but Esc.
    Q_INVOKABLE void beginEdit(const QString& key, bool keepsOnClose = true);
    Q_INVOKABLE void keepEdit(const QString& key);
    Q_INVOKABLE void cancelEdit(const QString& key) { cancelTransaction(key); }
    Completion cancelTransaction(const QString& key);
    QStringList openEditors() const;
    // The quick bar's menu (volume or presets) opened last and still open, or empty.
    QString newestQuickMenu() const;
    bool hasSnapshot(const QString& key) const;
    // The window is closing with editors open: those that undo every close but OK are
    // undone, newest first; the others keep what they changed. Completes when everything
    // restored has been written.
    Completion settleForClose();

    SettingsSnapshot captureSnapshot() const;
    // Puts a snapshot back: timers cancelled, one rebuild (whose side effects the root
    // applies), language, presets, all settings, then the delayed sound restart. A failed
    // write is logged and the restore goes on, so the editor still closes with everything
    // else back.
    Completion restoreSnapshot(const SettingsSnapshot& snapshot);

signals:
    void openEditorsChanged();
    // Settings were put back that the editors did not change themselves.
    void restored();

private:
    Async restoreAsync(SettingsSnapshot snapshot);
    Async settleAsync();

    HomePageState& home_;
    struct OpenEdit {
        QString key;
        SettingsSnapshot snapshot;
        bool keepsOnClose = true;
    };
    std::vector<OpenEdit> snapshots_; // in the order opened
};

} // namespace pv
