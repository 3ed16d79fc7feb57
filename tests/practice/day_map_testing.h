#pragma once

#include "core/async.h"
#include "practice/day_map.h"

#include <QTest>

namespace pv {

// Prints a day map in a failed comparison, in its own order.
inline char* toString(const DayMap& map) {
    QStringList parts;
    for (const auto& [key, seconds] : map)
        parts << QStringLiteral("%1: %2").arg(key).arg(seconds);
    return qstrdup(
        qPrintable(QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}')));
}

// The value of a finished Future; fails the test when it is still pending or failed.
template <typename T> T valueOf(const Future<T>& future) {
    if (!future.isDone() || future.completion().failed())
        qFatal("operation did not complete with a value");
    return future.await_resume();
}

} // namespace pv
