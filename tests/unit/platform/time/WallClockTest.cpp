/*
 * Checks calendar dates, their conversion to and from Unix seconds, and a wall clock that can be
 * started at a chosen second. The zone tests set TZ to rule strings, so their results do not
 * depend on the machine's own zone. After StartAt, Now is the start plus the real time of the
 * running Runtime, or the start itself when there is none. That start is shared by the whole
 * process, so it has to be undone before another test reads the clock.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/scene/Runtime.h"
#include "platform/time/WallClock.h"
#include "support/ScopedTimeZone.h"

using Platform::WallClock;
using DateTime = WallClock::DateTime;
using Kind = WallClock::DateKind;

namespace {

using TestSupport::ScopedTimeZone;

// Central European time without the zone database: UTC+1, UTC+2 from the last Sunday of
// March 02:00 to the last Sunday of October 03:00.
constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

// Compares field by field, so a failure shows which one differs. Fractions of a second are not
// looked at here.
void ExpectFields(const DateTime& d, int year, int month, int day, int hour, int minute,
                  int second) {
    EXPECT_EQ(d.Year(), year);
    EXPECT_EQ(d.Month(), month);
    EXPECT_EQ(d.Day(), day);
    EXPECT_EQ(d.Hour(), hour);
    EXPECT_EQ(d.Minute(), minute);
    EXPECT_EQ(d.Second(), second);
}

// Works from its destructor, so the system clock is back even when an exception ends the test
// early.
struct StopClock {
    ~StopClock() { WallClock::UseSystemClock(); }
};

}  // namespace

TEST(WallClockDate, FieldsAndCalendarArithmetic) {
    DateTime d(2024, 2, 28, 23, 30, 15, Kind::Local);
    ExpectFields(d, 2024, 2, 28, 23, 30, 15);
    EXPECT_EQ(d.Kind(), Kind::Local);
    ExpectFields(d.AddDays(1), 2024, 2, 29, 23, 30, 15);  // leap day
    ExpectFields(d.AddDays(2), 2024, 3, 1, 23, 30, 15);
    ExpectFields(d.AddSeconds(45), 2024, 2, 28, 23, 31, 0);
    // 28 February is day 59 of the year, so 59 days back is the day before 1 January.
    ExpectFields(d.AddDays(-59), 2023, 12, 31, 23, 30, 15);
    EXPECT_EQ(d.AddDays(1).Kind(), Kind::Local);
    ExpectFields(d.Date(), 2024, 2, 28, 0, 0, 0);
    EXPECT_EQ(d.AddDays(1).SecondsSince(d), 86400.0);
    EXPECT_EQ(DateTime(2024, 3, 1).SecondsSince(DateTime(2024, 2, 28)), 2 * 86400.0);
    EXPECT_LT(d, d.AddSeconds(0.5));
    // A quarter of a second is exact in binary, so plain equality can be asked for.
    EXPECT_EQ(d.AddSeconds(0.25).SecondsSince(d), 0.25);
    // 1970-01-01 was a Thursday, 2024-02-25 a Sunday; dates before 1970 work too.
    EXPECT_EQ(DateTime(1970, 1, 1).DayOfWeek(), 4);
    EXPECT_EQ(DateTime(2024, 2, 25).DayOfWeek(), 0);
    ExpectFields(DateTime(1969, 12, 31, 23, 59, 59).AddSeconds(1), 1970, 1, 1, 0, 0, 0);
    // Counted from 1970 this noon is second -43200. Date has to round down to the midnight before
    // it; cutting towards zero would give 1 January 1970.
    ExpectFields(DateTime(1969, 12, 31, 12, 0, 0).Date(), 1969, 12, 31, 0, 0, 0);
    ExpectFields(DateTime(1, 1, 1), 1, 1, 1, 0, 0, 0);
    ExpectFields(DateTime(9999, 12, 31, 23, 59, 59), 9999, 12, 31, 23, 59, 59);
}

TEST(WallClockDate, FieldsOutOfRangeAreNamed) {
    struct Case {
        int year, month, day, hour, minute, second;
        const char* field;
    };
    const std::vector<Case> cases = {
        {0, 1, 1, 0, 0, 0, "year"},       {10000, 1, 1, 0, 0, 0, "year"},
        {2024, 13, 1, 0, 0, 0, "month"},  {2023, 2, 29, 0, 0, 0, "day"},
        {2024, 4, 31, 0, 0, 0, "day"},    {2024, 1, 0, 0, 0, 0, "day"},
        {2024, 1, 1, 24, 0, 0, "hour"},   {2024, 1, 1, 0, 60, 0, "minute"},
        {2024, 1, 1, 0, 0, -1, "second"},
    };
    for (const Case& c : cases) {
        // The try block is used instead of EXPECT_THROW because the message must be read too: it
        // has to name the field at fault.
        try {
            DateTime(c.year, c.month, c.day, c.hour, c.minute, c.second);
            ADD_FAILURE() << c.field << " accepted";
        } catch (const Platform::IndexOutOfRangeException& e) {
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
        }
    }
    // Arithmetic keeps to the same years, 1 to 9999, as the constructor. 1e300 days would overflow
    // an integer count of seconds, and it has to end in the same exception.
    EXPECT_THROW(DateTime(9999, 12, 31).AddDays(1), Platform::IndexOutOfRangeException);
    EXPECT_THROW(DateTime(1, 1, 1).AddSeconds(-1), Platform::IndexOutOfRangeException);
    EXPECT_THROW(DateTime(2024, 1, 1).AddDays(1e300), Platform::IndexOutOfRangeException);
}

TEST(WallClock, UniversalConversions) {
    ExpectFields(WallClock::UtcFromUnixSeconds(0), 1970, 1, 1, 0, 0, 0);
    DateTime d = WallClock::UtcFromUnixSeconds(1700000000.75);
    ExpectFields(d, 2023, 11, 14, 22, 13, 20);
    EXPECT_EQ(d.Kind(), Kind::Utc);
    EXPECT_EQ(WallClock::ToUnixSeconds(d), 1700000000.75);
    // This moment is 23:59:58.5, so the seconds field is rounded down to 58. The half second stays
    // in the value, which is why the way back gives -1.5 again.
    ExpectFields(WallClock::UtcFromUnixSeconds(-1.5), 1969, 12, 31, 23, 59, 58);
    EXPECT_EQ(WallClock::ToUnixSeconds(WallClock::UtcFromUnixSeconds(-1.5)), -1.5);
    EXPECT_EQ(WallClock::ToUnixSeconds(DateTime(1, 1, 1, 0, 0, 0, Kind::Utc)),
              WallClock::MIN_UNIX_SECONDS);
    EXPECT_EQ(WallClock::ToUnixSeconds(DateTime(9999, 12, 31, 23, 59, 59, Kind::Utc)),
              WallClock::MAX_UNIX_SECONDS);
    // The upper limit is the last whole second of year 9999, so one more is refused. NaN compares
    // false with both limits, so a range check has to be written to catch it.
    for (double bad : {1e300, -1e300, WallClock::MAX_UNIX_SECONDS + 1, std::nan("")}) {
        EXPECT_THROW(WallClock::UtcFromUnixSeconds(bad), Platform::IndexOutOfRangeException) << bad;
    }
}

TEST(WallClock, LocalTimeFollowsTz) {
    ScopedTimeZone zone(kCentralEurope);
    // Winter: UTC+1. Summer: UTC+2.
    DateTime winter = WallClock::LocalFromUnixSeconds(1700000000);
    ExpectFields(winter, 2023, 11, 14, 23, 13, 20);
    EXPECT_EQ(winter.Kind(), Kind::Local);
    ExpectFields(WallClock::LocalFromUnixSeconds(1720000000), 2024, 7, 3, 11, 46, 40);
    // Local to universal and back, a fraction included.
    DateTime local(2024, 7, 3, 11, 46, 40, Kind::Local);
    EXPECT_EQ(WallClock::ToUnixSeconds(local.AddSeconds(0.5)), 1720000000.5);
    ExpectFields(local.ToUniversalTime(), 2024, 7, 3, 9, 46, 40);
    EXPECT_EQ(local.ToUniversalTime().Kind(), Kind::Utc);
    // Unspecified dates read as local time going to universal time, and as universal time
    // going to local time.
    EXPECT_EQ(WallClock::ToUnixSeconds(DateTime(2024, 7, 3, 11, 46, 40)), 1720000000.0);
    ExpectFields(DateTime(2024, 7, 3, 9, 46, 40).ToLocalTime(), 2024, 7, 3, 11, 46, 40);
    // Local midnights around both daylight-saving changes survive the round trip.
    for (const DateTime& midnight :
         {DateTime(2024, 3, 31, 0, 0, 0, Kind::Local), DateTime(2024, 10, 27, 0, 0, 0, Kind::Local),
          DateTime(2024, 1, 1, 0, 0, 0, Kind::Local)}) {
        // On 31 March the clocks change at 02:00, so midnight is still UTC+1; on 27 October they
        // change at 03:00, so midnight is still UTC+2. The offset has to be that of the moment,
        // not of the day.
        double seconds = WallClock::ToUnixSeconds(midnight);
        EXPECT_EQ(WallClock::LocalFromUnixSeconds(seconds), midnight);
    }
    // The day of the change to summer time is 23 hours long.
    EXPECT_EQ(WallClock::ToUnixSeconds(DateTime(2024, 4, 1, 0, 0, 0, Kind::Local)) -
                  WallClock::ToUnixSeconds(DateTime(2024, 3, 31, 0, 0, 0, Kind::Local)),
              23 * 3600.0);
}

TEST(WallClock, AnotherZoneGivesOtherLocalFields) {
    // In these strings the number is what must be added to local time to reach UTC: EST5 is five
    // hours behind, which makes 22:13:20 into 17:13:20.
    ScopedTimeZone zone("EST5EDT,M3.2.0,M11.1.0");
    ExpectFields(WallClock::LocalFromUnixSeconds(1700000000), 2023, 11, 14, 17, 13, 20);
    ScopedTimeZone utc("UTC0");
    ExpectFields(WallClock::LocalFromUnixSeconds(1700000000), 2023, 11, 14, 22, 13, 20);
}

TEST(WallClock, AChangedTzIsFollowedAtOnceWithoutATzsetOfItsOwn) {
    // The C library's localtime_r need not look at TZ again by itself. The conversion has to
    // notice the new value, although the test changes the variable directly and calls no tzset.
    ScopedTimeZone zone("EST5EDT,M3.2.0,M11.1.0");
    ExpectFields(WallClock::LocalFromUnixSeconds(1700000000), 2023, 11, 14, 17, 13, 20);
    ::setenv("TZ", "UTC0", 1);  // the zone object puts the old one back
    ExpectFields(WallClock::LocalFromUnixSeconds(1700000000), 2023, 11, 14, 22, 13, 20);
    ::unsetenv("TZ");
    ::setenv("TZ", "JST-9", 1);
    // JST-9 is nine hours ahead of UTC, so 22:13:20 becomes 07:13:20 on the next day.
    ExpectFields(WallClock::LocalFromUnixSeconds(1700000000), 2023, 11, 15, 7, 13, 20);
}

TEST(WallClock, StartAtAddsTheRuntimesRealTime) {
    StopClock stop;
    WallClock::StartAt(1700000000);
    EXPECT_TRUE(WallClock::IsStarted());
    EXPECT_EQ(WallClock::Now(), 1700000000.0);  // no runtime yet
    {
        Platform::Runtime runtime;
        // 90 frames of 1/60 s add 1.5 s. The steps are not exact in binary, hence the tolerance in
        // the check.
        for (int i = 0; i < 90; ++i) runtime.Frame(1.0 / 60.0);
        EXPECT_NEAR(WallClock::Now(), 1700000001.5, 1e-6);
        // The time scale does not slow the wall clock.
        runtime.clock().SetTimeScale(0);
        // Another 30 frames add half a second even at time scale 0, which brings the total to 2 s.
        for (int i = 0; i < 30; ++i) runtime.Frame(1.0 / 60.0);
        EXPECT_NEAR(WallClock::Now(), 1700000002.0, 1e-6);
        ExpectFields(WallClock::UtcNow(), 2023, 11, 14, 22, 13, 22);
    }
    {
        ScopedTimeZone zone(kCentralEurope);
        // The runtime is gone by now, so its two seconds no longer count and the time is the start
        // again, shown in UTC+1.
        ExpectFields(WallClock::LocalNow(), 2023, 11, 14, 23, 13, 20);
    }
    EXPECT_THROW(WallClock::StartAt(std::nan("")), Platform::IndexOutOfRangeException);
    EXPECT_THROW(WallClock::StartAt(1e20), Platform::IndexOutOfRangeException);
    EXPECT_EQ(WallClock::Now(), 1700000000.0);  // a refused start changes nothing

    WallClock::UseSystemClock();
    EXPECT_FALSE(WallClock::IsStarted());
    EXPECT_NEAR(WallClock::Now(), static_cast<double>(std::time(nullptr)), 5.0);
}
