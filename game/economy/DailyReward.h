// A daily card reward as the scene configures it, and its kind. Scene data writes the kind by
// name: {"icon": "coin", "reward_type": "Coins", "amount": 0}.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/FieldCodec.h"

namespace zq {

enum class RewardType : std::int32_t { Coins = 0, Hints = 1, none = 2 };

/// "Coins", "Hints" or "none"; the reward texts show it.
std::string_view rewardTypeName(RewardType type);

struct DailyReward {
  /// Sprite shown for the reward.
  std::string icon;
  RewardType reward_type = RewardType::Coins;
  int amount = 0;
};

template <>
struct FieldCodec<RewardType> {
  static const char* typeName() { return "reward type"; }
  static std::string read(const nlohmann::json& v, RewardType& out, FieldContext&);
  static nlohmann::json write(RewardType v) { return std::string(rewardTypeName(v)); }
};

template <>
struct FieldCodec<DailyReward> {
  static const char* typeName() { return "daily reward"; }
  static std::string read(const nlohmann::json& v, DailyReward& out, FieldContext& ctx);
  static nlohmann::json write(const DailyReward& v) {
    return {{"icon", v.icon}, {"reward_type", std::string(rewardTypeName(v.reward_type))}, {"amount", v.amount}};
  }
};

}  // namespace zq
