/*
 * Changes a stored balance by reading it, adding the amount, clamping and writing it back.
 */
#include "game/economy/Wallet.h"

#include <algorithm>
#include <limits>

#include "engine/prefs/PreferenceStore.h"

namespace zq::Wallet {

std::int32_t add(PreferenceStore& prefs, std::string_view key, std::int64_t amount) {
  constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  // The sum is formed in 64 bits before clamping, so 2147483640 plus 10 is stored as 2147483647.
  const auto balance = static_cast<std::int32_t>(std::clamp(prefs.readInt(key) + amount, kMin, kMax));
  prefs.writeInt(key, balance);
  return balance;
}

}  // namespace zq::Wallet
