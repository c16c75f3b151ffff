// The device's local date and time as tick stamps: an unsigned 64-bit count of 100 ns ticks
// since 0001-01-01 00:00 local time. Tests set the clock; the game reads it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zq {

using Ticks = std::uint64_t;

inline constexpr Ticks kTicksPerMillisecond = 10'000;
inline constexpr Ticks kTicksPerSecond = 10'000'000;
inline constexpr Ticks kTicksPerDay = kTicksPerSecond * 86'400;

/// A calendar date-time broken out of a tick stamp.
struct LocalDateTime {
  int year = 1;
  int month = 1;       // 1-12
  int day = 1;         // 1-31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  int dayOfYear = 1;   // 1-366
  int dayOfWeek = 1;   // 0 Sunday - 6 Saturday

  static LocalDateTime fromTicks(Ticks ticks);
  static Ticks toTicks(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  /// The usual text form of a date-time in logs: "12/24/2026 2:37:43 AM".
  std::string text() const;
  /// ISO 8601 without a zone, to the millisecond: "2026-12-24T02:37:43.123".
  std::string isoText() const;
};

class LocalClock {
 public:
  /// Current local time in ticks: the system clock, or the time set by a test.
  Ticks now() const;
  /// Stop the clock at `ticks` (tests); it moves only by advance() afterwards.
  void set(Ticks ticks) { fixed_ = ticks; }
  void advance(Ticks ticks) {
    if (fixed_) *fixed_ += ticks;
  }
  /// Back to the system clock.
  void useSystemClock() { fixed_.reset(); }
  LocalDateTime nowDateTime() const { return LocalDateTime::fromTicks(now()); }

 private:
  std::optional<Ticks> fixed_;
};

/// Tick stamps saved as text: decimal digits, no sign, separators or leading zeros.
namespace TickStamp {
std::string toText(Ticks ticks);
/// The stamp's ticks; absent, empty or unparsable text reads 0 (a moment long past).
Ticks parse(std::string_view text);
/// Milliseconds from `stamp` to `now` (negative when the stamp lies ahead).
std::int64_t elapsedMilliseconds(Ticks now, Ticks stamp);
}  // namespace TickStamp

}  // namespace zq
