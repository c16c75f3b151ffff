// What the economy simulator counts: wallet income and spending by source, the wheel, the
// chest, energy, daily cards, skins and levels. A day's line is the difference of two snapshots.
#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zq {

struct SimCounts {
  int visits = 0;
  int freeSpins = 0;
  int paidSpins = 0;
  int respinsFrom225 = 0;
  int dailyClaims = 0;
  int chestOpened = 0;
  int energyRefills = 0;
  int energyTimerDone = 0;
  int skinsBought = 0;
  int levelsPlayed = 0;
  int levelsWon = 0;
};

struct SimStats {
  SimCounts counts;
  /// Wallet -> source -> diamonds.
  std::map<std::string, std::map<std::string, std::int64_t>> income, spending;
  /// Spins by drawn sector (index into FortuneWheelManager::kSectorAngles), free and paid.
  std::array<int, 8> freeSectors{}, paidSectors{};
  std::int64_t freePrizes = 0, paidPrizes = 0;
  /// Hours from a free spin coming back to the player taking it.
  std::vector<double> readyToTakenHours;
  std::int64_t dailyDiamonds = 0;
  /// The energy the hub's bar and the last level's bar showed as the player left them.
  float hubEnergy = 0.0f;
  float levelEnergy = 0.0f;

  /// Books a change of `wallet` by `delta` to `source`.
  void book(const std::string& wallet, const std::string& source, std::int64_t delta);
  void spin(bool paid, int sector, int prize);

  /// The summary's figures (wallets and errors are added by the runner).
  nlohmann::ordered_json summary() const;
};

/// The counters of `now` minus `before`, as a day's line fields.
nlohmann::ordered_json dayCounts(const SimCounts& now, const SimCounts& before);

}  // namespace zq
