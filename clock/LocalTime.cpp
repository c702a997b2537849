// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "clock/LocalTime.h"

#include <QDateTime>

#ifdef Q_OS_WIN
#include <ctime>
#endif

namespace fumori {

LocalTime LocalTime::at(qint64 msSinceEpoch)
{
#ifdef Q_OS_WIN
    // Qt reads local time through the C runtime, which on Windows reads the
    // zone (Windows's setting, or TZ) once and keeps it: asked again, a
    // zone changed since she started shows at this reading.
    _tzset();
#endif
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(msSinceEpoch);
    const int msOfDay = local.time().msecsSinceStartOfDay();
    return {local.date(), msOfDay, msSinceEpoch + (kMinuteMs - msOfDay % kMinuteMs)};
}

} // namespace fumori
