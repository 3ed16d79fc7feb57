/*
 * Keeps every open question in a map under a rising id, so map order is asking order. Answer,
 * withdraw and a question's own close timer each take the entry out before resolving its future,
 * and destruction resolves what is left with an invalid value.
 */
#include "user_questions.h"

namespace pv {

QuestionHost::~QuestionHost() {
    // Whoever still waits learns that no answer will come.
    for (auto& [id, question] : std::exchange(open_, {}))
        question.answer.resolve(QVariant());
}

Future<QVariant> QuestionHost::ask(const Question& question) {
    const int id = nextId_++;
    Open& entry = open_[id];
    if (question.closeAfter)
        entry.closeTimer =
            scheduler_.singleShot(*question.closeAfter, [this, id] { withdraw(id); });
    const Future<QVariant> answer = entry.answer;
    emit openCountChanged();
    emit asked(id, question.kind, question.details);
    return answer;
}

bool QuestionHost::answer(int id, const QVariant& value) {
    const auto it = open_.find(id);
    if (it == open_.end())
        return false;
    Future<QVariant> pending = it->second.answer;
    open_.erase(it);
    emit openCountChanged();
    // Resolved last: the waiting step may ask the next question right away.
    pending.resolve(value);
    return true;
}

void QuestionHost::withdraw(int id) {
    const auto it = open_.find(id);
    if (it == open_.end())
        return;
    Future<QVariant> pending = it->second.answer;
    open_.erase(it);
    emit openCountChanged();
    // The dialog is told to close before the waiting step learns that no answer came.
    emit withdrawn(id);
    pending.resolve(QVariant());
}

void QuestionHost::withdrawAll() {
    // Loops over a copy of the ids because withdraw erases entries. A question asked while the
    // others are being resolved stays open.
    for (const int id : openIds())
        withdraw(id);
}

QList<int> QuestionHost::openIds() const {
    QList<int> ids;
    for (const auto& [id, question] : open_)
        ids << id;
    return ids;
}

} // namespace pv
