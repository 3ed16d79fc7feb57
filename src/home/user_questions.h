#pragma once

#include "core/async.h"
#include "core/scheduler.h"

#include <QObject>
#include <QVariant>
#include <QVariantMap>
#include <map>

namespace pv {

// A question the home screen puts to the user and waits for: end the training before a
// tab switch, "still there?", a message that closes itself, the tempo range picker...
struct Question {
    QString kind;        // which dialog asks it
    QVariantMap details; // what the dialog shows
    // A question that closes itself: withdrawn unanswered after this long.
    std::optional<Millis> closeAfter;
};

// Where the home screen's questions go. The app answers them with dialogs; tests answer
// them from a script. The state awaits the answer and then checks that the screen, the
// plan and the stage are still the ones it asked about.
class UserQuestions {
public:
    virtual ~UserQuestions() = default;
    // Completes with the user's answer, or with an invalid QVariant when the question was
    // withdrawn unanswered (the screen went away).
    virtual Future<QVariant> ask(const Question& question) = 0;
};

// The app's side: every question is handed to the views as a signal with an id, and the
// dialog that shows it answers through answer(id, value). Questions stay open in the
// order they were asked. The timer of a question that closes itself runs here, on the
// injected scheduler, so views hold no timers of their own.
//
// Kinds the views know:
//   "autoClose"  a message that closes itself (details: title, body, optional button text,
//                buttonFilled when that button is the main action, enterCloses); answered
//                "button", "enter", "escape" or "outside".
class QuestionHost : public QObject, public UserQuestions {
    Q_OBJECT
    Q_PROPERTY(int openCount READ openCount NOTIFY openCountChanged)

public:
    explicit QuestionHost(Scheduler& scheduler, QObject* parent = nullptr)
        : QObject(parent), scheduler_(scheduler) {}
    ~QuestionHost() override;

    Future<QVariant> ask(const Question& question) override;
    // Completes question `id` with `value`; false when it is not open (answered already,
    // withdrawn, or never asked), so a dialog closed twice answers once.
    Q_INVOKABLE bool answer(int id, const QVariant& value);
    // Withdraws one open question, or every one, unanswered; their dialogs are told to close.
    void withdraw(int id);
    void withdrawAll();

    int openCount() const { return int(open_.size()); }
    // Open questions, oldest first.
    QList<int> openIds() const;

signals:
    void asked(int id, const QString& kind, const QVariantMap& details);
    void withdrawn(int id);
    void openCountChanged();

private:
    struct Open {
        Future<QVariant> answer;
        TimerHandle closeTimer;
    };
    Scheduler& scheduler_;
    std::map<int, Open> open_;
    int nextId_ = 1;
};

} // namespace pv
