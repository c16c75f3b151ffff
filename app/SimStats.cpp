/*
 * Keeps the economy simulation's running totals and turns them into ordered JSON. Events come in
 * through book and spin or straight into the public fields; summary reads those fields without
 * changing them, so it can be taken at any moment, and works out the averages then from sums and
 * counts. dayCounts stands apart: it takes two copies of the counters, the older one second.
 */
#include "app/SimStats.h"

#include <algorithm>
#include <numeric>

#include "game/economy/FortuneWheelManager.h"

namespace zq {
namespace {

nlohmann::ordered_json sectors(const std::array<int, 8>& counts) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (std::size_t i = 0; i < counts.size(); ++i) {
    out[std::to_string(FortuneWheelManager::kSectorAngles[i])] = counts[i];
  }
  return out;
}

nlohmann::ordered_json mean(std::int64_t sum, int count) {
  // The cast comes before the division, so 7 over 2 gives 3.5 and not 3. With nothing counted the
  // result is null, which keeps "no data" apart from a mean of 0.
  return count > 0 ? nlohmann::ordered_json(static_cast<double>(sum) / count) : nlohmann::ordered_json(nullptr);
}

nlohmann::ordered_json ledger(const std::map<std::string, std::map<std::string, std::int64_t>>& book) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const auto& [wallet, sources] : book) {
    // A wallet's object is made by its first source, so a wallet without sources leaves no key.
    for (const auto& [source, amount] : sources) out[wallet][source] = amount;
  }
  return out;
}

}  // namespace

// Both maps hold positive amounts: a delta of -30 adds 30 to spending. A delta of 0 touches
// neither map and so creates no entry.
void SimStats::book(const std::string& wallet, const std::string& source, std::int64_t delta) {
  if (delta > 0) income[wallet][source] += delta;
  if (delta < 0) spending[wallet][source] -= delta;
}

void SimStats::spin(bool paid, int sector, int prize) {
  const auto at = std::find(FortuneWheelManager::kSectorAngles.begin(), FortuneWheelManager::kSectorAngles.end(), sector);
  const auto index = static_cast<std::size_t>(at - FortuneWheelManager::kSectorAngles.begin());
  // An angle missing from the table gives the table's size as index. Such a spin is left out of
  // the sector tallies but still counted below, along with its prize.
  if (index < 8) ++(paid ? paidSectors : freeSectors)[index];
  (paid ? paidPrizes : freePrizes) += prize;
  ++(paid ? counts.paidSpins : counts.freeSpins);
  if (sector == FortuneWheelManager::kFreeSpinSector) ++counts.respinsFrom225;
}

nlohmann::ordered_json SimStats::summary() const {
  nlohmann::ordered_json out;
  out["visits"] = counts.visits;
  out["income"] = ledger(income);
  out["spending"] = ledger(spending);
  nlohmann::ordered_json wheel;
  wheel["free_spins"] = counts.freeSpins;
  wheel["paid_spins"] = counts.paidSpins;
  wheel["prizes_by_sector"] = {{"free", sectors(freeSectors)}, {"paid", sectors(paidSectors)}};
  // "all" pools the sums instead of averaging the two means: 2 free spins worth 30 and 1 paid spin
  // worth 60 give 90 / 3 = 30, not the midpoint of 15 and 60.
  wheel["mean_prize"] = {{"free", mean(freePrizes, counts.freeSpins)},
                         {"paid", mean(paidPrizes, counts.paidSpins)},
                         {"all", mean(freePrizes + paidPrizes, counts.freeSpins + counts.paidSpins)},
                         {"expected", 151.0 / 8.0}};
  wheel["respins_from_225"] = counts.respinsFrom225;
  const std::vector<double>& waits = readyToTakenHours;
  // max_element returns end() for an empty vector, which must not be dereferenced, so both figures
  // turn null when no wait was recorded.
  wheel["wait_ready_to_taken_hours"] = {
      {"spins", waits.size()},
      {"mean", waits.empty() ? nlohmann::ordered_json(nullptr)
                             : nlohmann::ordered_json(std::accumulate(waits.begin(), waits.end(), 0.0) /
                                                      static_cast<double>(waits.size()))},
      {"max", waits.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(*std::max_element(waits.begin(), waits.end()))}};
  out["wheel"] = wheel;
  out["chest"] = {{"opened", counts.chestOpened}};
  out["energy"] = {{"refills", counts.energyRefills}, {"timer_done", counts.energyTimerDone},
                   {"hub_bar", hubEnergy}, {"level_bar", levelEnergy}};
  out["daily"] = {{"claims", counts.dailyClaims}, {"diamonds", dailyDiamonds}};
  out["skins"] = {{"bought", counts.skinsBought}};
  out["levels"] = {{"played", counts.levelsPlayed}, {"won", counts.levelsWon}};
  return out;
}

// Respins, finished energy timers and won levels are left out of the day's line; they appear in
// the summary only.
nlohmann::ordered_json dayCounts(const SimCounts& now, const SimCounts& before) {
  return {{"visits", now.visits - before.visits},
          {"free_spins", now.freeSpins - before.freeSpins},
          {"paid_spins", now.paidSpins - before.paidSpins},
          {"daily_claims", now.dailyClaims - before.dailyClaims},
          {"chest_opened", now.chestOpened - before.chestOpened},
          {"energy_refills", now.energyRefills - before.energyRefills},
          {"skins_bought", now.skinsBought - before.skinsBought},
          {"levels_played", now.levelsPlayed - before.levelsPlayed}};
}

}  // namespace zq
