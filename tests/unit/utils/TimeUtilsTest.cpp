/*
 * Checks the conversions of TimeUtils between dates and Unix seconds, and the current time it
 * reports. Going to Unix seconds rounds down, and coming back gives a local date, so the results
 * depend on the time zone of the process. ScopedTimeZone fixes that zone where local dates are
 * tested. The clock test sets WallClock to a known moment, runs frames and then switches to the
 * system clock.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/scene/Runtime.h"
#include "platform/time/WallClock.h"
#include "support/ScopedTimeZone.h"
#include "utils/TimeUtils.h"

using Platform::WallClock;
using Zelkor::Utils::TimeUtils;
using DateTime = TimeUtils::DateTime;
using Kind = WallClock::DateKind;

namespace {

using TestSupport::ScopedTimeZone;

}  // namespace

TEST(TimeUtils, OriginIsTheUnixEpochInUniversalTime) {
    EXPECT_EQ(TimeUtils::ORIGIN.Year(), 1970);
    EXPECT_EQ(TimeUtils::ORIGIN.Month(), 1);
    EXPECT_EQ(TimeUtils::ORIGIN.Day(), 1);
    EXPECT_EQ(TimeUtils::ORIGIN.Hour(), 0);
    EXPECT_EQ(TimeUtils::ORIGIN.Kind(), Kind::Utc);
    EXPECT_EQ(TimeUtils::ConvertToUnixTimestamp(TimeUtils::ORIGIN), 0);
}

TEST(TimeUtils, ToUnixSecondsRoundsDown) {
    const DateTime utc = WallClock::UtcFromUnixSeconds(1700000000);
    EXPECT_EQ(TimeUtils::ConvertToUnixTimestamp(utc), 1700000000);
    EXPECT_EQ(TimeUtils::ConvertToUnixTimestamp(utc.AddSeconds(0.999)), 1700000000);
    // Before the epoch, rounding down moves away from zero: -1.5 becomes -2, where cutting off the
    // fraction would give -1.
    EXPECT_EQ(TimeUtils::ConvertToUnixTimestamp(TimeUtils::ORIGIN.AddSeconds(-1.5)), -2);
}

TEST(TimeUtils, LocalDatesGoThroughTheTimeZone) {
    // A POSIX rule: one hour ahead of UTC, two from the last Sunday in March to the last in
    // October. The November date below is therefore 22:13:20 UTC.
    ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    // A local date converts to universal time first.
    EXPECT_EQ(TimeUtils::ConvertToUnixTimestamp(DateTime(2023, 11, 14, 23, 13, 20, Kind::Local)),
              1700000000);
    // Back from Unix seconds gives local time.
    DateTime local = TimeUtils::ConvertFromUnixTimestamp(1720000000);
    EXPECT_EQ(local.Kind(), Kind::Local);
    EXPECT_EQ(local.Hour(), 11);  // 09:46:40 UTC in summer time
    EXPECT_EQ(local.Minute(), 46);

    // A local midnight to Unix seconds and back is that local midnight again, on ordinary
    // days and on the days the clocks change.
    for (const DateTime& midnight :
         {DateTime(2024, 1, 15, 0, 0, 0, Kind::Local), DateTime(2024, 3, 31, 0, 0, 0, Kind::Local),
          DateTime(2024, 10, 27, 0, 0, 0, Kind::Local),
          DateTime(1965, 6, 1, 0, 0, 0, Kind::Local)}) {
        // Midnight on 31 March is still winter time and on 27 October still summer time, as the
        // clocks change later those nights. The 1965 date gives negative seconds.
        const double seconds = TimeUtils::ConvertToUnixTimestamp(midnight);
        const DateTime back = TimeUtils::ConvertFromUnixTimestamp(seconds);
        EXPECT_EQ(back, midnight) << midnight.Year() << "-" << midnight.Month();
        EXPECT_EQ(back.Hour(), 0);
        // Yesterday's midnight is one calendar day before.
        EXPECT_EQ(back.AddDays(-1).Day(), midnight.AddDays(-1).Day());
    }
}

TEST(TimeUtils, NowIsTheWallClockInWholeSeconds) {
    {
        Platform::Runtime runtime;
        WallClock::StartAt(1700000000.25);
        for (int i = 0; i < 100; ++i) runtime.Frame(1.0 / 60.0);  // 1.67 s
        // The clock stands at about 1700000001.92, so rounding to the nearest second would give
        // 1700000002.
        EXPECT_EQ(TimeUtils::NowUnixTimestamp(), 1700000001);
    }
    // Leaves the set start time behind, so the comparison with std::time makes sense.
    WallClock::UseSystemClock();
    // The two clocks are read one after the other, and one is cut to whole seconds, so a few
    // seconds of difference are allowed.
    EXPECT_NEAR(TimeUtils::NowUnixTimestamp(), static_cast<double>(std::time(nullptr)), 5);
    EXPECT_EQ(TimeUtils::NowUnixTimestamp(),
              static_cast<double>(static_cast<long long>(TimeUtils::NowUnixTimestamp())));
}
