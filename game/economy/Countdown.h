// Waits measured from a tick stamp in the store (the chest, the energy refill, the free spin)
// and the countdown texts built from them. Countdowns are rounded to whole seconds before they
// are split, so a text never reads "0h04m60s".
#pragma once

#include <string>
#include <string_view>

#include "engine/time/LocalClock.h"

namespace zq {

class World;

namespace Countdown {

/// The stamp saved under `key`; absent or unparsable text is 0, a moment long past.
Ticks readStamp(World& world, std::string_view key);
/// Stamps the clock's now under `key` and returns it.
Ticks stampNow(World& world, std::string_view key);

/// Seconds left of a wait of `msToWait` milliseconds begun at `stamp`: (msToWait - elapsed) /
/// 1000 with elapsed in whole milliseconds; negative once the wait is over. A stamp ahead of the
/// clock (set back since) is moved to now and saved under `key`, so the wait starts again
/// rather than lasting until the clock catches up.
double remainingSeconds(World& world, std::string_view key, Ticks& stamp, float msToWait);

/// "0h 04m 05s " (hours, then minutes and seconds of two digits, each followed by a space).
std::string spaced(double seconds);
/// "0h04m05s".
std::string compact(double seconds);

}  // namespace Countdown
}  // namespace zq
