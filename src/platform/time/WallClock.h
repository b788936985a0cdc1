#pragma once

#include <compare>
#include <cstdint>

namespace Platform {

// The wall clock the game reads for dates: the current moment as Unix seconds (seconds
// since 1970-01-01 00:00:00 UTC), and conversions between Unix seconds and calendar dates
// in universal or local time. Local time is the C library's, so TZ is respected.
//
// Normally the moment is the system clock's. After StartAt(s) (the program's --now option)
// the moment is s plus the current runtime's real time since start-up, which headless runs
// simulate, so a run started at a given moment reads the same dates every time.
class WallClock {
public:
    // Which clock a date's fields are read on. Unspecified dates convert as local time to
    // universal time and as universal time to local time.
    enum class DateKind { Unspecified, Utc, Local };

    // A calendar date and time of day to 100 nanoseconds (a "tick"), with the clock its
    // fields are read on. Arithmetic and comparisons work on the fields alone (whatever the
    // kind), so a local date plus one day is the same time of day on the next calendar day.
    class DateTime {
    public:
        static constexpr std::int64_t kTicksPerSecond = 10'000'000;
        static constexpr std::int64_t kTicksPerDay = kTicksPerSecond * 86'400;

        // 1970-01-01 00:00:00, unspecified.
        constexpr DateTime() = default;
        // The given fields; an IndexOutOfRangeException names a field out of its range
        // (month 1..12, day within the month, hour 0..23, minute and second 0..59).
        DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                 DateKind kind = DateKind::Unspecified);
        // Ticks counted from 1970-01-01 00:00:00 on the date's own clock; beyond years 1 to
        // 9999 is an IndexOutOfRangeException.
        static DateTime FromTicks(std::int64_t ticks, DateKind kind);

        constexpr std::int64_t Ticks() const { return ticks_; }
        constexpr DateKind Kind() const { return kind_; }
        int Year() const;
        int Month() const;
        int Day() const;
        int Hour() const;
        int Minute() const;
        int Second() const;
        // 0 for Sunday to 6 for Saturday.
        int DayOfWeek() const;
        // The same day at 00:00:00, same kind.
        DateTime Date() const;

        // Calendar arithmetic, rounded to whole ticks; the kind is kept.
        DateTime AddSeconds(double seconds) const;
        DateTime AddDays(double days) const;
        // Seconds from `other` to this date, on the fields alone.
        double SecondsSince(const DateTime& other) const;

        // The same moment on the other clock (see DateKind for unspecified dates).
        DateTime ToUniversalTime() const;
        DateTime ToLocalTime() const;

        // Compares the fields only, as date arithmetic does.
        constexpr bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
        constexpr auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

    private:
        std::int64_t ticks_ = 0;
        DateKind kind_ = DateKind::Unspecified;
    };

    // The current moment in Unix seconds, with its fraction.
    static double Now();
    // The current moment as a universal or a local date.
    static DateTime UtcNow();
    static DateTime LocalNow();

    // From now on the clock reads `unixSeconds` plus the current runtime's real time since
    // start-up (plus nothing while no runtime runs).
    static void StartAt(double unixSeconds);
    // Back to the system clock.
    static void UseSystemClock();
    static bool IsStarted();

    // The universal or local date of a moment given in Unix seconds.
    static DateTime UtcFromUnixSeconds(double unixSeconds);
    static DateTime LocalFromUnixSeconds(double unixSeconds);
    // The moment of a date in Unix seconds, with its fraction. A local (or unspecified)
    // date goes through the C library's local time; a local time that a daylight-saving
    // change skips or repeats is resolved as mktime resolves it.
    static double ToUnixSeconds(const DateTime& date);

    // Dates run from year 1 to year 9999, as Unix seconds from MIN_UNIX_SECONDS to
    // MAX_UNIX_SECONDS; a moment or a date arithmetic beyond them (or not a number) is an
    // IndexOutOfRangeException.
    static constexpr double MIN_UNIX_SECONDS = -62135596800.0;
    static constexpr double MAX_UNIX_SECONDS = 253402300799.0;
};

}  // namespace Platform
