/*
 * Converts daily rewards and their kinds between scene JSON and C++ values. Reading returns an
 * empty string on success and an error text otherwise.
 */
#include "game/economy/DailyReward.h"

namespace zq {

std::string_view rewardTypeName(RewardType type) {
  switch (type) {
    case RewardType::Coins: return "Coins";
    case RewardType::Hints: return "Hints";
    case RewardType::none: return "none";
  }
  // Reached only by a value outside the enum, such as one cast from an integer.
  return "none";
}

std::string FieldCodec<RewardType>::read(const nlohmann::json& v, RewardType& out, FieldContext&) {
  // Comparing with rewardTypeName() keeps reading and writing on the same spellings; case matters.
  for (RewardType t : {RewardType::Coins, RewardType::Hints, RewardType::none}) {
    if (v.is_string() && v.get<std::string>() == rewardTypeName(t)) {
      out = t;
      return {};
    }
  }
  return kindError("\"Coins\", \"Hints\" or \"none\"", v);
}

std::string FieldCodec<DailyReward>::read(const nlohmann::json& v, DailyReward& out, FieldContext& ctx) {
  if (!v.is_object()) return kindError("{\"icon\", \"reward_type\", \"amount\"}", v);
  // Parsing into a local leaves out untouched on failure, and omitted keys keep their defaults.
  DailyReward r;
  for (const auto& [key, value] : v.items()) {
    std::string err;
    if (key == "icon") {
      err = FieldCodec<std::string>::read(value, r.icon, ctx);
    } else if (key == "reward_type") {
      err = FieldCodec<RewardType>::read(value, r.reward_type, ctx);
    } else if (key == "amount") {
      err = FieldCodec<int>::read(value, r.amount, ctx);
    } else {
      err = "unknown key (icon, reward_type, amount)";
    }
    // Prefixing the key shows which member failed, as in "amount: ...".
    if (!err.empty()) return key + ": " + err;
  }
  out = std::move(r);
  return {};
}

}  // namespace zq
