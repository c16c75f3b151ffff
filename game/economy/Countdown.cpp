/*
 * Turns a saved tick stamp into seconds left and formats them. A caller keeps its own copy of the
 * stamp, from readStamp() or stampNow(), and passes it to remainingSeconds(), which may correct
 * both that copy and the stored text. The result can go straight into spaced() or compact().
 */
#include "game/economy/Countdown.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"

namespace zq::Countdown {
namespace {

struct Split {
  long long hours;
  int minutes;
  int seconds;
};

Split split(double seconds) {
  // Negative, zero and non-finite input all become 0, so an expired wait reads as zeros. Rounding
  // first turns 299.6 into 300, giving 0h 05m 00s.
  const long long whole = std::isfinite(seconds) && seconds > 0.0 ? std::llround(seconds) : 0;
  return {whole / 3600, static_cast<int>(whole % 3600 / 60), static_cast<int>(whole % 60)};
}

}  // namespace

Ticks readStamp(World& world, std::string_view key) { return TickStamp::parse(world.prefs().readString(key)); }

Ticks stampNow(World& world, std::string_view key) {
  const Ticks now = world.clock().now();
  world.prefs().writeString(key, TickStamp::toText(now));
  return now;
}

double remainingSeconds(World& world, std::string_view key, Ticks& stamp, float msToWait) {
  const Ticks now = world.clock().now();
  if (stamp > now) {
    stamp = now;
    world.prefs().writeString(key, TickStamp::toText(now));
  }
  // With msToWait = 5000 and 1500 ms elapsed the result is 3.5.
  const auto elapsedMs = static_cast<double>(TickStamp::elapsedMilliseconds(now, stamp));
  return (static_cast<double>(msToWait) - elapsedMs) / 1000.0;
}

std::string spaced(double seconds) {
  const Split s = split(seconds);
  return fmt::format("{}h {:02}m {:02}s ", s.hours, s.minutes, s.seconds);
}

std::string compact(double seconds) {
  const Split s = split(seconds);
  return fmt::format("{}h{:02}m{:02}s", s.hours, s.minutes, s.seconds);
}

}  // namespace zq::Countdown
