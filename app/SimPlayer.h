// A player for the economy simulator, read from a JSON file (docs/economy-sim.md): the store
// they start with, when they open the hub, and what they do there. Every field but "name" may
// be left out.
//
//   {"name": "daily",
//    "hub": "Garage",
//    "prefs": {"Diamond": 0, "TutorialCompleted": 1},
//    "visits": {"gap_days": [1, 1], "at": ["09:00"], "linger_seconds": 2},
//    "actions": {"free_spin": true, "paid_spins": {"while_diamond_at_least": 200, "at_most": 5},
//                "claim_daily": true, "open_chest": true, "refill_energy": true,
//                "buy_cheapest_skin": true,
//                "play_levels": {"count": 1, "scene": "Day_Car", "input": "../inputs/Day_Car-win.json"}}}
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace zq {

struct SimPlayer {
  std::string name;
  /// The hub scene opened on each visit.
  std::string hub = "Garage";
  /// Store values set before the first visit (ints, floats and texts).
  nlohmann::json prefs = nlohmann::json::object();
  /// Days from one visiting day to the next, drawn evenly from [gapMin, gapMax].
  int gapMin = 1;
  int gapMax = 1;
  /// Minutes after midnight of each visit on a visiting day, in order.
  std::vector<int> visitMinutes{9 * 60};
  /// Seconds spent in the hub after the actions.
  float lingerSeconds = 1.0f;

  bool freeSpin = false;
  /// Paid spins while "Diamond" is at least this much (-1: none), at most paidSpinsPerVisit a visit.
  int paidSpinsWhileAtLeast = -1;
  int paidSpinsPerVisit = 1'000'000;
  bool claimDaily = false;
  bool openChest = false;
  bool refillEnergy = false;
  bool buyCheapestSkin = false;
  /// Levels played at the end of each visit, each with the input script (a path from the file's
  /// folder).
  int levels = 0;
  std::string levelScene = "Day_Car";
  std::string levelInput;

  /// Reads `file`; on a problem, nothing and `error` naming the file, the field and the reason.
  static std::optional<SimPlayer> load(const std::string& file, std::string& error);
  static std::optional<SimPlayer> parse(const nlohmann::json& j, const std::string& file, std::string& error);
};

}  // namespace zq
