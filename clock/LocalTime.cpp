// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "LocalTime.h"

#include <QDateTime>

namespace fumori {

LocalTime::Reading LocalTime::at(qint64 msSinceEpoch)
{
    if (msSinceEpoch < m_from || msSinceEpoch >= m_until) {
        const QDateTime local = QDateTime::fromMSecsSinceEpoch(msSinceEpoch);
        m_converted = {local.date(), local.time().msecsSinceStartOfDay()};
        m_from = msSinceEpoch;
        m_until = msSinceEpoch + (kMinuteMs - m_converted.msOfDay % kMinuteMs);
    }
    return {m_converted.date, m_converted.msOfDay + static_cast<int>(msSinceEpoch - m_from)};
}

} // namespace fumori
