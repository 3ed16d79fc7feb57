#pragma once

#include "core/async.h"

#include <QObject>
#include <QString>

namespace pv {

class HomePageState;

// The options drawer: its switches and their rules, and its settings transaction. Opening
// captures the settings; any ordinary close keeps the changes and writes them at once; Esc
// puts back everything from before the opening (the language, the presets and always-on-top
// included) and only then closes the drawer.
class OptionsDrawerState : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool flashEnabled READ flashEnabled NOTIFY switchesChanged)
    Q_PROPERTY(bool flashAccentOnly READ flashAccentOnly NOTIFY switchesChanged)
    Q_PROPERTY(bool countInEnabled READ countInEnabled NOTIFY switchesChanged)
    Q_PROPERTY(bool practiceEndSustain READ practiceEndSustain NOTIFY switchesChanged)
    // While a trainer plan is active the reset is locked; the switches, sounds and language
    // stay usable.
    Q_PROPERTY(bool locked READ locked NOTIFY lockedChanged)
    // From Esc until the restored settings are written and the drawer is asked to close.
    Q_PROPERTY(bool cancelling READ cancelling NOTIFY cancellingChanged)

public:
    // The drawer's key among the editors' transactions.
    static inline const QString editKey = QStringLiteral("drawer");

    explicit OptionsDrawerState(HomePageState& home);

    bool flashEnabled() const;
    bool flashAccentOnly() const;
    bool countInEnabled() const;
    bool practiceEndSustain() const;
    bool locked() const;
    bool cancelling() const { return cancelling_; }

    Q_INVOKABLE void setFlashEnabled(bool on);
    // Only while the flash is on; a disabled switch keeps its value.
    Q_INVOKABLE void setFlashAccentOnly(bool on);
    Q_INVOKABLE void setCountInEnabled(bool on);
    Q_INVOKABLE void setPracticeEndSustain(bool on);
    Q_INVOKABLE void resetToDefaults();

    // The drawer has opened: the settings are captured, unless a capture is still held.
    Q_INVOKABLE void opened();
    // The drawer is closing by any way but Esc: the changes are kept and written at once.
    // Nothing happens while a cancel is under way; the cancel finishes the job.
    Q_INVOKABLE void closed();
    // Esc: restore and store the captured settings, then closeRequested(). A second Esc
    // while the first is being carried out does nothing.
    Q_INVOKABLE void cancel() { cancelAsync(); }
    Completion cancelAsync();

signals:
    void switchesChanged();
    void lockedChanged();
    void cancellingChanged();
    // The cancel has put everything back: the view closes the drawer now.
    void closeRequested();

private:
    Async cancelSteps();
    void setCancelling(bool on);

    HomePageState& home_;
    RequestGuard life_;
    bool cancelling_ = false;
};

} // namespace pv
