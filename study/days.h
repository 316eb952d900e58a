#pragma once

#include <cstdint>
#include <limits>

#include "host/study_record.h"

// These run for every bar or for every reader date, so they are inline. They round by integer
// truncation: std::floor is a library call on baseline x86-64, and MinGW's std::round takes
// 0.49999997 to 1.

namespace study {

/// A whole day in the signed 32-bit range, or noDay.
using Day = std::int64_t;

/// The day of a day number that is a NaN or out of range. It is earlier than every real day.
inline constexpr Day noDay = std::numeric_limits<Day>::min();

template <typename Real>
inline bool hasDay(Real dayNumber) {
    constexpr Real limit = 2147483648.0;
    return dayNumber >= -limit && dayNumber < limit;  // false for a NaN
}

/// The day of a bar: its day number rounded down. May call the host.
inline Day barDay(host::StudyRecord& record, std::int32_t barIndex) {
    const double dayNumber = host::elementAt(record.dateTimes, barIndex);
    if (!hasDay(dayNumber)) {
        return noDay;
    }
    const auto truncated = static_cast<Day>(dayNumber);
    return dayNumber < static_cast<double>(truncated) ? truncated - 1 : truncated;
}

/// The day of a reader date: the nearest one, halves away from zero, judged in single precision.
/// For day numbers from 32768 to 65535, the turn to the next day is at 11:57:11 and not at noon.
inline Day zoneDay(double readerDate) {
    const auto dayNumber = static_cast<float>(readerDate);
    if (!hasDay(dayNumber)) {
        return noDay;
    }
    const auto truncated = static_cast<Day>(dayNumber);
    const float fraction = dayNumber - static_cast<float>(truncated);
    if (fraction >= 0.5F) {
        return truncated + 1;
    }
    return fraction <= -0.5F ? truncated - 1 : truncated;
}

/// The new-date gate: true on bar 0, and on a bar whose day is later than the previous bar's.
inline bool startsNewDate(host::StudyRecord& record) {
    // The host may move the bar index while it provides the array, so each step reads it again.
    const Day current = barDay(record, record.barIndex);
    const Day previous = barDay(record, record.barIndex > 0 ? record.barIndex - 1 : 0);
    return previous < current || record.barIndex == 0;
}

}  // namespace study
