#pragma once

#include "home/user_questions.h"

#include <QList>
#include <deque>

namespace pv::test {

// Answers the home screen's questions from a script: each question takes the next
// scripted answer of its kind at once; a question with no scripted answer stays open
// until the test answers it with answerOpen(), or until the script goes.
class ScriptedQuestions final : public UserQuestions {
public:
    QList<Question> asked;

    // Questions still open are withdrawn unanswered, as the app's host withdraws them.
    ~ScriptedQuestions() override {
        while (answerOpen(QVariant())) {
        }
    }

    void script(const QString& kind, const QVariant& answer) { answers[kind].push_back(answer); }

    Future<QVariant> ask(const Question& question) override {
        asked << question;
        auto& queue = answers[question.kind];
        if (!queue.empty()) {
            const QVariant answer = queue.front();
            queue.pop_front();
            return Future<QVariant>::ready(answer);
        }
        Future<QVariant> pending;
        open.push_back(pending);
        return pending;
    }

    // Answers the oldest open question; false when none is open.
    bool answerOpen(const QVariant& answer) {
        if (open.empty())
            return false;
        Future<QVariant> oldest = open.front();
        open.pop_front();
        oldest.resolve(answer);
        return true;
    }

private:
    std::map<QString, std::deque<QVariant>> answers;
    std::deque<Future<QVariant>> open;
};

} // namespace pv::test
