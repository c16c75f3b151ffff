// The economy simulator (zarnquill --econ-sim): plays a player's visits to the real hub over
// simulated days, headless, with the local clock moving by the frame delta during a visit and
// jumping to the next one between them, and reports what their wallets earned and spent and
// how the wheel, the chest, the energy and the daily cards went. The same seed prints the same
// lines. docs/economy-sim.md describes the player files and the output.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "app/SimPlayer.h"
#include "app/SimStats.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/time/Random.h"
#include "game/GameSetup.h"

namespace zq {

struct EconomySimOptions {
  int days = 30;
  /// Player file; empty: the daily player shipped in the content folder.
  std::string playerFile;
  std::uint32_t seed = 1;
  /// "YYYY-MM-DD" or "YYYY-MM-DDTHH:MM"; empty: 2025-12-20, shortly before a year end.
  std::string start;
  /// Seconds per frame during a visit.
  float dt = 0.02f;
  /// A JSON line after each simulated day.
  bool perDay = false;
  std::string contentDir = "content";
};

class EconomySim {
 public:
  explicit EconomySim(const EconomySimOptions& options);
  ~EconomySim();

  /// Loads the player and the content and sets the clock; false with error() set.
  bool start();
  const std::string& error() const { return error_; }

  /// Plays the next day's visits; its line when the options ask for one per day.
  std::optional<nlohmann::ordered_json> runDay();
  int daysRun() const { return day_; }
  /// The run so far.
  nlohmann::ordered_json summary() const;

  World& world() { return world_; }
  const SimStats& stats() const { return stats_; }

 private:
  Ticks dayStart(int day) const;

  EconomySimOptions options_;
  std::optional<SimPlayer> player_;
  PreferenceStore store_;
  World world_;
  GameSetup game_;
  SimStats stats_;
  Random choices_;
  Ticks start_ = 0;
  int day_ = 0;
  int nextVisitDay_ = 0;
  std::size_t errorsBefore_ = 0;
  std::string error_;
};

/// Runs the whole simulation: one line a day on `out` when asked, and the summary (or
/// {"error": ...}) returned.
nlohmann::ordered_json runEconomySim(const EconomySimOptions& options, std::ostream& out);

/// "YYYY-MM-DD" or "YYYY-MM-DDTHH:MM" as local ticks; nothing when it is not a real date.
std::optional<Ticks> parseSimDate(const std::string& text);

}  // namespace zq
