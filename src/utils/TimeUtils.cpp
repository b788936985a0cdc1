/*
 * Converts between calendar dates and Unix seconds by measuring from a fixed UTC origin.
 */
#include "utils/TimeUtils.h"

#include <cmath>

namespace Zelkor::Utils {

double TimeUtils::ConvertToUnixTimestamp(const DateTime& date) {
    // Rounding goes towards the past: half a second before the origin gives -1.
    return std::floor(date.ToUniversalTime().SecondsSince(ORIGIN));
}

TimeUtils::DateTime TimeUtils::ConvertFromUnixTimestamp(double seconds) {
    return ORIGIN.AddSeconds(seconds).ToLocalTime();
}

double TimeUtils::NowUnixTimestamp() {
    return ConvertToUnixTimestamp(Platform::WallClock::UtcNow());
}

}  // namespace Zelkor::Utils
