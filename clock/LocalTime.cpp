// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "clock/LocalTime.h"

#include <QDateTime>

namespace fumori {

LocalTime LocalTime::at(qint64 msSinceEpoch)
{
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(msSinceEpoch);
    const int msOfDay = local.time().msecsSinceStartOfDay();
    return {local.date(), msOfDay, msSinceEpoch + (kMinuteMs - msOfDay % kMinuteMs)};
}

} // namespace fumori
