#pragma once

#include "platform/time/WallClock.h"

namespace Zelkor::Utils {

// Time stamps in Unix seconds: whole seconds since 1970-01-01 00:00:00 UTC, held in a
// double. Dates are the wall clock's calendar dates; local ones follow TZ.
class TimeUtils {
public:
    using DateTime = Platform::WallClock::DateTime;

    // 1970-01-01 00:00:00 UTC.
    static inline const DateTime ORIGIN{1970, 1, 1, 0, 0, 0, Platform::WallClock::DateKind::Utc};

    // The date converted to universal time, minus ORIGIN, in seconds, rounded down.
    static double ConvertToUnixTimestamp(const DateTime& date);
    // ORIGIN plus `seconds`, as local time.
    static DateTime ConvertFromUnixTimestamp(double seconds);
    // The current moment, in whole Unix seconds.
    static double NowUnixTimestamp();
};

}  // namespace Zelkor::Utils
