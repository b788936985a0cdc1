/*
 * Represents dates as signed tick counts from the Unix epoch and converts them to and from
 * calendar fields, local time and Unix seconds. Now supplies the seconds, either from the system
 * clock or, once StartAt has been called, from a chosen moment plus the current runtime's real
 * time. UtcNow and LocalNow turn them into a DateTime through SecondsToTicks and the range check
 * in FromTicks. A Local date holds the ticks of its local calendar fields read as if they were
 * UTC, so changing kind means going through the C library's time zone rules.
 */
#include "platform/time/WallClock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <optional>
#include <string>

#include "platform/core/Exceptions.h"
#include "platform/scene/Runtime.h"

namespace Platform {

namespace {

constexpr std::int64_t kTicksPerSecond = WallClock::DateTime::kTicksPerSecond;
constexpr std::int64_t kTicksPerDay = WallClock::DateTime::kTicksPerDay;
constexpr std::int64_t kMinTicks =
    static_cast<std::int64_t>(WallClock::MIN_UNIX_SECONDS) * kTicksPerSecond;
// The last permitted second counts in full: one second more, less one tick.
constexpr std::int64_t kMaxTicks =
    (static_cast<std::int64_t>(WallClock::MAX_UNIX_SECONDS) + 1) * kTicksPerSecond - 1;

// While this is false Now reads the system clock and startSeconds is not used.
bool started = false;
double startSeconds = 0;

// Integer division in C++ rounds toward zero, which would put moments before 1970 in the wrong day
// or second. Here -1 tick divided by a day gives -1, the last day of 1969, rather than 0. Callers
// pass a positive divisor.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Seventeen significant digits are enough to tell any two doubles apart in an error message.
std::string Text(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}

std::int64_t CheckedTicks(std::int64_t ticks) {
    if (ticks < kMinTicks || ticks > kMaxTicks) {
        throw IndexOutOfRangeException("The date is outside years 1 to 9999");
    }
    return ticks;
}

// A little more than the whole range of dates, small enough that adding it to any date's
// ticks cannot overflow.
constexpr double kMaxSpanSeconds = 3.2e11;

// Seconds (with fraction) as ticks, exactly for whole seconds.
std::int64_t SecondsToTicks(double seconds, const char* what) {
    // This has to come before the casts below, because converting a NaN or a too large double to
    // an integer is undefined.
    if (!std::isfinite(seconds) || std::fabs(seconds) > kMaxSpanSeconds) {
        throw IndexOutOfRangeException(std::string(what) +
                                       " out of the range of dates: " + Text(seconds));
    }
    // Rounding down keeps the fraction from being negative: -1.25 becomes -2 and 0.75. Only the
    // fraction is multiplied as a double. If it rounds up to a full second, the addition simply
    // carries it over.
    double whole = std::floor(seconds);
    return static_cast<std::int64_t>(whole) * kTicksPerSecond +
           static_cast<std::int64_t>(std::llround((seconds - whole) * kTicksPerSecond));
}

double TicksToSeconds(std::int64_t ticks) {
    // Whole seconds and the remaining ticks are converted separately, so a whole number of seconds
    // comes out exact.
    std::int64_t whole = FloorDiv(ticks, kTicksPerSecond);
    return static_cast<double>(whole) +
           static_cast<double>(ticks - whole * kTicksPerSecond) / kTicksPerSecond;
}

std::chrono::year_month_day CivilDay(std::int64_t ticks) {
    return std::chrono::year_month_day{
        std::chrono::sys_days{std::chrono::days{FloorDiv(ticks, kTicksPerDay)}}};
}

// The result runs from 0 to one tick less than a day, also for dates before 1970, so the hour,
// minute and second taken from it are not negative.
std::int64_t TimeOfDay(std::int64_t ticks) {
    return ticks - FloorDiv(ticks, kTicksPerDay) * kTicksPerDay;
}

// tzset checks the zone file on every call (a system call, tens of microseconds here).
// Once a second is enough to follow a change of the system's zone; a changed TZ is
// followed at once.
void FollowTimeZone() {
    // These are shared by all threads, and the lock covers both the decision and the tzset call.
    // The value of TZ is kept as a copy, since the text getenv points to may change later.
    static std::mutex guard;
    static std::optional<std::chrono::steady_clock::time_point> lastRead;
    static std::optional<std::string> lastTz;
    const std::lock_guard<std::mutex> lock(guard);
    const auto now = std::chrono::steady_clock::now();
    const char* tz = std::getenv("TZ");
    const bool sameTz = tz == nullptr ? !lastTz.has_value() : (lastTz && *lastTz == tz);
    // The first call has no lastRead and so goes on to tzset. The steady clock keeps the one
    // second interval independent of changes to the system's time.
    if (lastRead && sameTz && now - *lastRead < std::chrono::seconds(1)) return;
    ::tzset();
    lastRead = now;
    lastTz = tz == nullptr ? std::nullopt : std::optional<std::string>(tz);
}

std::int64_t LocalTicksOfUnix(std::int64_t unixTicks) {
    std::int64_t whole = FloorDiv(unixTicks, kTicksPerSecond);
    std::time_t moment = static_cast<std::time_t>(whole);
    std::tm fields{};
    // Must come before localtime_r, which, unlike localtime, is not required to read the zone
    // settings itself.
    FollowTimeZone();
    if (::localtime_r(&moment, &fields) == nullptr) {
        throw IndexOutOfRangeException("The C library cannot convert the moment " +
                                       std::to_string(whole) + " to local time");
    }
    std::chrono::year_month_day day{std::chrono::year{fields.tm_year + 1900},
                                    std::chrono::month{static_cast<unsigned>(fields.tm_mon + 1)},
                                    std::chrono::day{static_cast<unsigned>(fields.tm_mday)}};
    // The local fields are counted as if they were UTC. In a zone two hours ahead, Unix second 0
    // gives 02:00 on 1 January 1970, which is 7200 seconds in ticks. The part below a second,
    // which localtime_r cannot carry, is added back at the end.
    std::int64_t days = std::chrono::sys_days{day}.time_since_epoch().count();
    std::int64_t seconds = fields.tm_hour * 3600 + fields.tm_min * 60 + fields.tm_sec;
    return days * kTicksPerDay + seconds * kTicksPerSecond + (unixTicks - whole * kTicksPerSecond);
}

// Goes the opposite way to LocalTicksOfUnix, but not always back to the same moment: when clocks
// are set back, one local time names two moments, and mktime picks one.
std::int64_t UnixTicksOfLocal(std::int64_t localTicks) {
    std::chrono::year_month_day day = CivilDay(localTicks);
    std::int64_t rest = TimeOfDay(localTicks);
    std::int64_t seconds = rest / kTicksPerSecond;
    std::tm fields{};
    fields.tm_year = static_cast<int>(day.year()) - 1900;
    fields.tm_mon = static_cast<int>(static_cast<unsigned>(day.month())) - 1;
    fields.tm_mday = static_cast<int>(static_cast<unsigned>(day.day()));
    fields.tm_hour = static_cast<int>(seconds / 3600);
    fields.tm_min = static_cast<int>(seconds / 60 % 60);
    fields.tm_sec = static_cast<int>(seconds % 60);
    // A negative value makes mktime work out for itself whether summer time applies.
    fields.tm_isdst = -1;
    // mktime answers -1 both for failure and for the second before the epoch; a failure
    // leaves tm_wday untouched.
    fields.tm_wday = -1;
    std::time_t moment = ::mktime(&fields);
    if (moment == static_cast<std::time_t>(-1) && fields.tm_wday == -1) {
        throw IndexOutOfRangeException("The C library cannot convert the local date to a moment");
    }
    // mktime knows whole seconds only, so the ticks below a second are added here.
    return static_cast<std::int64_t>(moment) * kTicksPerSecond + rest % kTicksPerSecond;
}

}  // namespace

// ---- DateTime

WallClock::DateTime WallClock::DateTime::FromTicks(std::int64_t ticks, DateKind kind) {
    DateTime date;
    // The range applies to the ticks of either kind, so a date close to the limits can throw when
    // converted between Local and Utc.
    date.ticks_ = CheckedTicks(ticks);
    date.kind_ = kind;
    return date;
}

WallClock::DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                              DateKind kind)
    : kind_(kind) {
    // The limits are inclusive. Year and month are checked first because the last day of the month
    // is computed from them: 28 for February 2023, 29 for February 2024.
    auto check = [](int value, int low, int high, const char* name) {
        if (value < low || value > high) {
            throw IndexOutOfRangeException(std::string("The ") + name + " " +
                                           std::to_string(value) + " is outside " +
                                           std::to_string(low) + " to " + std::to_string(high));
        }
    };
    check(year, 1, 9999, "year");
    check(month, 1, 12, "month");
    std::chrono::year_month_day last{std::chrono::year{year} / std::chrono::month{unsigned(month)} /
                                     std::chrono::last};
    check(day, 1, static_cast<int>(static_cast<unsigned>(last.day())), "day");
    check(hour, 0, 23, "hour");
    check(minute, 0, 59, "minute");
    check(second, 0, 59, "second");
    std::chrono::year_month_day civil{std::chrono::year{year},
                                      std::chrono::month{static_cast<unsigned>(month)},
                                      std::chrono::day{static_cast<unsigned>(day)}};
    std::int64_t days = std::chrono::sys_days{civil}.time_since_epoch().count();
    ticks_ = days * kTicksPerDay + (hour * 3600LL + minute * 60LL + second) * kTicksPerSecond;
}

int WallClock::DateTime::Year() const {
    return static_cast<int>(CivilDay(ticks_).year());
}
int WallClock::DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CivilDay(ticks_).month()));
}
int WallClock::DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CivilDay(ticks_).day()));
}
int WallClock::DateTime::Hour() const {
    return static_cast<int>(TimeOfDay(ticks_) / (3600 * kTicksPerSecond));
}
int WallClock::DateTime::Minute() const {
    // For 13:45:30 the time of day is 49530 seconds, which makes 825 whole minutes, and 825 % 60
    // is 45.
    return static_cast<int>(TimeOfDay(ticks_) / (60 * kTicksPerSecond) % 60);
}
int WallClock::DateTime::Second() const {
    return static_cast<int>(TimeOfDay(ticks_) / kTicksPerSecond % 60);
}
int WallClock::DateTime::DayOfWeek() const {
    std::chrono::weekday day{std::chrono::sys_days{CivilDay(ticks_)}};
    // Days are numbered from 0 for Sunday to 6 for Saturday.
    return static_cast<int>(day.c_encoding());
}

WallClock::DateTime WallClock::DateTime::Date() const {
    // Rounding down gives the midnight that began the day, before 1970 as well, and the kind is
    // kept.
    return FromTicks(FloorDiv(ticks_, kTicksPerDay) * kTicksPerDay, kind_);
}

WallClock::DateTime WallClock::DateTime::AddSeconds(double seconds) const {
    // Plain addition of ticks with no regard to the time zone: a Local date keeps its time of day
    // when 86400 seconds are added, even across a change to summer time.
    return FromTicks(ticks_ + SecondsToTicks(seconds, "Seconds added"), kind_);
}

WallClock::DateTime WallClock::DateTime::AddDays(double days) const {
    // Checked here as well as in AddSeconds, so that the message gives the number of days the
    // caller passed.
    if (!std::isfinite(days) || std::fabs(days) * 86400.0 > kMaxSpanSeconds) {
        throw IndexOutOfRangeException("Days added out of the range of dates: " + Text(days));
    }
    return AddSeconds(days * 86400.0);
}

double WallClock::DateTime::SecondsSince(const DateTime& other) const {
    // The kinds are not compared. Between a Local and a Utc date the result includes the zone's
    // offset, so convert both to one kind to get elapsed time.
    return TicksToSeconds(ticks_ - other.ticks_);
}

WallClock::DateTime WallClock::DateTime::ToUniversalTime() const {
    if (kind_ == DateKind::Utc) return *this;
    return FromTicks(UnixTicksOfLocal(ticks_), DateKind::Utc);
}

WallClock::DateTime WallClock::DateTime::ToLocalTime() const {
    if (kind_ == DateKind::Local) return *this;
    return FromTicks(LocalTicksOfUnix(ticks_), DateKind::Local);
}

// ---- The clock

double WallClock::Now() {
    if (!started) {
        auto since = std::chrono::system_clock::now().time_since_epoch();
        return std::chrono::duration<double>(since).count();
    }
    // Without a current runtime the clock stands still at startSeconds.
    double real = Runtime::HasCurrent() ? Runtime::Current().clock().realtimeSinceStartup() : 0;
    return startSeconds + real;
}

WallClock::DateTime WallClock::UtcNow() {
    return UtcFromUnixSeconds(Now());
}
WallClock::DateTime WallClock::LocalNow() {
    return LocalFromUnixSeconds(Now());
}

void WallClock::StartAt(double unixSeconds) {
    // Called just for its exceptions: a moment out of range throws before the state changes, and
    // the clock goes on as before. The moment belongs to the runtime's real time 0, not to this
    // call, so after StartAt(1000) with 5 seconds already run, Now gives 1005.
    CheckedTicks(SecondsToTicks(unixSeconds, "The start moment"));
    started = true;
    startSeconds = unixSeconds;
}

void WallClock::UseSystemClock() {
    started = false;
    startSeconds = 0;
}

bool WallClock::IsStarted() {
    return started;
}

WallClock::DateTime WallClock::UtcFromUnixSeconds(double unixSeconds) {
    return DateTime::FromTicks(SecondsToTicks(unixSeconds, "Unix seconds"), DateKind::Utc);
}

WallClock::DateTime WallClock::LocalFromUnixSeconds(double unixSeconds) {
    return UtcFromUnixSeconds(unixSeconds).ToLocalTime();
}

double WallClock::ToUnixSeconds(const DateTime& date) {
    // A Local date is first converted to UTC, so both kinds give the seconds of the actual moment.
    return TicksToSeconds(date.ToUniversalTime().Ticks());
}

}  // namespace Platform
