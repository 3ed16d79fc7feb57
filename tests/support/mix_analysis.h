#pragma once

#include <QList>
#include <algorithm>
#include <cmath>
#include <vector>

namespace pv::test {

// Where each click of a mix begins: the sample before the first audible one after at least
// 500 silent samples (the mix is silent between clicks). `offset` is added to every position.
inline QList<qint64> onsets(const std::vector<float>& s, qint64 offset = 0) {
    QList<qint64> found;
    qint64 quietSince = -1000;
    for (qint64 i = 0; i < qint64(s.size()); ++i) {
        if (std::fabs(s[size_t(i)]) > 1e-4f) {
            if (i - quietSince > 500)
                found << offset + i - 1;
            quietSince = i;
        }
    }
    return found;
}

inline float peak(const std::vector<float>& s, size_t from = 0) {
    float p = 0;
    for (size_t i = from; i < s.size(); ++i)
        p = std::max(p, std::fabs(s[i]));
    return p;
}

} // namespace pv::test
