#include "user_questions.h"

namespace pv {

QuestionHost::~QuestionHost() {
    // Whoever still waits learns that no answer will come.
    for (auto& [id, pending] : std::exchange(open_, {}))
        pending.resolve(QVariant());
}

Future<QVariant> QuestionHost::ask(const Question& question) {
    const int id = nextId_++;
    Future<QVariant> answer;
    open_.emplace(id, answer);
    emit openCountChanged();
    emit asked(id, question.kind, question.details);
    return answer;
}

bool QuestionHost::answer(int id, const QVariant& value) {
    const auto it = open_.find(id);
    if (it == open_.end())
        return false;
    Future<QVariant> pending = it->second;
    open_.erase(it);
    emit openCountChanged();
    // Resolved last: the waiting step may ask the next question right away.
    pending.resolve(value);
    return true;
}

void QuestionHost::withdrawAll() {
    const auto withdrawnQuestions = std::exchange(open_, {});
    if (withdrawnQuestions.empty())
        return;
    emit openCountChanged();
    for (const auto& [id, pending] : withdrawnQuestions) {
        emit withdrawn(id);
        Future<QVariant>(pending).resolve(QVariant());
    }
}

QList<int> QuestionHost::openIds() const {
    QList<int> ids;
    for (const auto& [id, pending] : open_)
        ids << id;
    return ids;
}

} // namespace pv
