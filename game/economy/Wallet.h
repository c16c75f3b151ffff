// The diamond wallets ("Diamond", "TotalDiamond") are plain integers in the store. Every credit
// goes through here so a wallet stops at 2 147 483 647 instead of wrapping to a debt.
#pragma once

#include <cstdint>
#include <string_view>

namespace zq {

class PreferenceStore;

namespace Wallet {
/// Adds `amount` (negative to spend) to the wallet under `key`, held within the int range;
/// returns the new balance.
std::int32_t add(PreferenceStore& prefs, std::string_view key, std::int64_t amount);
}  // namespace Wallet

}  // namespace zq
