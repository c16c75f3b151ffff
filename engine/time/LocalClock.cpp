/*
 * Converts between tick stamps and calendar fields, reads the current local time, and turns stamps
 * into text and back. Dates go through two helpers that count days from 1970-01-01; kUnixEpochDays
 * shifts that count to and from year 1, where ticks start. A stamp splits into whole days, which
 * give the date, and a remainder, which gives the time of day. Stamps hold local time with no zone
 * recorded.
 */
#include "engine/time/LocalClock.h"

#include <charconv>
#include <chrono>
#include <ctime>

#include <fmt/format.h>

namespace zq {
namespace {

// Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr std::int64_t kUnixEpochDays = 719'162;

// Howard Hinnant's civil-date algorithms, on days since 1970-01-01.
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years run from March here, so January and February count in the year before and a leap day
  // falls at the very end.
  y -= m <= 2;
  // Division truncates toward zero, so a negative year is shifted first to round down: -1 gives
  // era -1 and year 399 of it.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  // The day of the March-based year. December 24 is month 9: (153 * 9 + 2) / 5 = 275, plus 23
  // gives 298.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 400 years hold 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void civilFromDays(std::int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days before dividing by 365. Day 1460, the leap day closing the fourth
  // year, gives 1459 / 365 = 3 and not 4.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Undoes the month formula above: day 298 gives 1492 / 153 = 9, which is December, and then day
  // 298 - 275 + 1 = 24.
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(y + (month <= 2));
}

}  // namespace

LocalDateTime LocalDateTime::fromTicks(Ticks ticks) {
  LocalDateTime t;
  const auto days = static_cast<std::int64_t>(ticks / kTicksPerDay);
  const Ticks inDay = ticks % kTicksPerDay;
  civilFromDays(days - kUnixEpochDays, t.year, t.month, t.day);
  t.hour = static_cast<int>(inDay / (kTicksPerSecond * 3600));
  t.minute = static_cast<int>(inDay / (kTicksPerSecond * 60) % 60);
  t.second = static_cast<int>(inDay / kTicksPerSecond % 60);
  t.millisecond = static_cast<int>(inDay / kTicksPerMillisecond % 1000);
  const std::int64_t jan1 = daysFromCivil(t.year, 1, 1) + kUnixEpochDays;
  t.dayOfYear = static_cast<int>(days - jan1 + 1);
  t.dayOfWeek = static_cast<int>((days + 1) % 7);  // 0001-01-01 was a Monday
  return t;
}

Ticks LocalDateTime::toTicks(int year, int month, int day, int hour, int minute, int second) {
  // Fields are not range-checked: January 32 comes out as February 1. Ticks are unsigned, so the
  // date must not lie before 0001-01-01.
  const std::int64_t days = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
                            kUnixEpochDays;
  return static_cast<Ticks>(days) * kTicksPerDay +
         static_cast<Ticks>(hour * 3600 + minute * 60 + second) * kTicksPerSecond;
}

std::string LocalDateTime::text() const {
  // Hours 0 and 12 both show as 12; 13 shows as 1.
  const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
  return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", month, day, year, hour12, minute, second, hour < 12 ? "AM" : "PM");
}

std::string LocalDateTime::isoText() const {
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}", year, month, day, hour, minute, second, millisecond);
}

Ticks LocalClock::now() const {
  if (fixed_) return *fixed_;
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  const auto unixSeconds = std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count();
  const auto subTicks = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() % 1'000'000'000 / 100;
  const std::time_t tt = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  localtime_r(&tt, &local);
  // tm_gmtoff is the zone's offset east of UTC in seconds, daylight saving included.
  const std::int64_t localSeconds = unixSeconds + local.tm_gmtoff;
  return static_cast<Ticks>(localSeconds + kUnixEpochDays * 86'400) * kTicksPerSecond +
         static_cast<Ticks>(subTicks);
}

namespace TickStamp {

std::string toText(Ticks ticks) { return std::to_string(ticks); }

Ticks parse(std::string_view text) {
  // The empty test must come first, since front() needs at least one character.
  if (text.empty() || text.front() < '0' || text.front() > '9') return 0;
  Ticks value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be one number that fits 64 bits; "12x" reads 0.
  if (error != std::errc() || end != text.data() + text.size()) return 0;
  return value;
}

std::int64_t elapsedMilliseconds(Ticks now, Ticks stamp) {
  // Compares first because an unsigned difference would wrap. Parts of a millisecond are dropped
  // in both directions.
  if (now >= stamp) return static_cast<std::int64_t>((now - stamp) / kTicksPerMillisecond);
  return -static_cast<std::int64_t>((stamp - now) / kTicksPerMillisecond);
}

}  // namespace TickStamp
}  // namespace zq
