/*
 * Drives a simulated player through whole days on one world and one in-memory store. start() must
 * succeed first, because runDay() dereferences the loaded player. Each runDay() plays the visits
 * that fall due, lets SimVisit add to the shared stats_, then advances the day counter.
 * runEconomySim() ties these together and turns a failed start into an error object.
 */
#include "app/EconomySim.h"

#include <fmt/format.h>

#include <filesystem>
#include <ostream>

#include "app/SimVisit.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/flow/PrefKeys.h"

namespace zq {
namespace {

constexpr const char* kDefaultStart = "2025-12-20";

std::string dateText(Ticks ticks) {
  const LocalDateTime d = LocalDateTime::fromTicks(ticks);
  return fmt::format("{:04}-{:02}-{:02}", d.year, d.month, d.day);
}

// Integers are tested first because is_number() holds for them too. The last branch throws on
// anything but text, so it relies on SimPlayer::parse having admitted only numbers and strings.
void applyPrefs(PreferenceStore& store, const nlohmann::json& prefs) {
  for (const auto& [key, value] : prefs.items()) {
    if (value.is_number_integer()) {
      store.writeInt(key, value.get<std::int32_t>());
    } else if (value.is_number()) {
      store.writeFloat(key, value.get<float>());
    } else {
      store.writeString(key, value.get<std::string>());
    }
  }
}

}  // namespace

std::optional<Ticks> parseSimDate(const std::string& text) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0;
  char tail = 0;
  // The final %c catches trailing characters by raising the count to 6. The length checks below
  // insist on padded fields: "2025-1-5" also reads three numbers but has 8 characters, not 10.
  const int read = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d%c", &y, &mo, &d, &h, &mi, &tail);
  const bool dateOnly = read == 3 && text.size() == 10;
  const bool withTime = read == 5 && text.size() == 16;
  if (!dateOnly && !withTime) return std::nullopt;
  if (y < 1 || mo < 1 || mo > 12 || d < 1 || h > 23 || mi > 59) return std::nullopt;
  const Ticks ticks = LocalDateTime::toTicks(y, mo, d, h, mi, 0);
  if (LocalDateTime::fromTicks(ticks).day != d) return std::nullopt;  // 31 April and the like
  return ticks;
}

// The comma expression hands the store to the world before game_ is built on it. The player's
// draws get their own stream: seed 1 gives 0x5eec here, while the world's generator is seeded with
// 1.
EconomySim::EconomySim(const EconomySimOptions& options)
    : options_(options), game_((world_.setPrefs(&store_), world_)), choices_(options.seed ^ 0x5eedu) {}

EconomySim::~EconomySim() = default;

bool EconomySim::start() {
  const std::string file = options_.playerFile.empty()
                               ? (std::filesystem::path(options_.contentDir) / "players" / "daily.json").string()
                               : options_.playerFile;
  player_ = SimPlayer::load(file, error_);
  if (!player_) return false;
  const std::optional<Ticks> start = parseSimDate(options_.start.empty() ? kDefaultStart : options_.start);
  if (!start) {
    error_ = "--start '" + options_.start + "' is not a date YYYY-MM-DD or YYYY-MM-DDTHH:MM";
    return false;
  }
  start_ = *start;
  if (!game_.loadContent(options_.contentDir)) {
    error_ = "content folder '" + options_.contentDir + "' did not load";
    return false;
  }
  // The hub must exist in the build in every case; the level scene matters only if the player
  // plays levels.
  for (const auto& [field, scene] : {std::pair{"hub", player_->hub}, std::pair{"actions.play_levels.scene", player_->levelScene}}) {
    if (world_.scenes().buildIndexOf(scene) < 0 && (scene == player_->hub || player_->levels > 0)) {
      error_ = file + ": " + field + ": the build has no scene named '" + scene + "'";
      return false;
    }
  }
  world_.random().seed(options_.seed);
  world_.clock().set(start_);
  applyPrefs(store_, player_->prefs);
  // Errors logged while loading are left out of the reported count.
  errorsBefore_ = Log::errorCount();
  return true;
}

Ticks EconomySim::dayStart(int day) const {
  // Integer division drops the time of day: a start of 2025-12-20T18:30 gives midnight of the 20th
  // for day 0 and of the 22nd for day 2.
  return start_ / kTicksPerDay * kTicksPerDay + static_cast<Ticks>(day) * kTicksPerDay;
}

std::optional<nlohmann::ordered_json> EconomySim::runDay() {
  const SimCounts before = stats_.counts;
  if (day_ == nextVisitDay_) {
    for (int minutes : player_->visitMinutes) {
      // The clock never moves back. With a start at 18:30, a 09:00 visit on the first day is
      // played at 18:30.
      const Ticks at = dayStart(day_) + static_cast<Ticks>(minutes) * 60 * kTicksPerSecond;
      // A visit that ran past the next one's time (a long level) delays it.
      world_.clock().set(std::max(at, world_.clock().now()));
      SimVisit visit(world_, *player_, stats_, choices_, options_.dt);
      if (!visit.run()) Log::error("economy simulator: the hub '{}' did not open", player_->hub);
    }
    // The +1 makes gapMax itself drawable. The player file requires gaps of at least 1, so the
    // next visit day always lies ahead of day_.
    nextVisitDay_ += choices_.range(player_->gapMin, player_->gapMax + 1);
  }
  // Advanced before the early return, so days count even when no line is wanted.
  const int day = day_++;
  if (!options_.perDay) return std::nullopt;
  nlohmann::ordered_json line;
  line["day"] = day + 1;
  line["date"] = dateText(dayStart(day));
  // Only these counts cover the single day; the wallets are current balances and the errors add up
  // since start().
  const nlohmann::ordered_json counts = dayCounts(stats_.counts, before);
  for (auto it = counts.begin(); it != counts.end(); ++it) line[it.key()] = *it;
  line["Diamond"] = store_.readInt(prefkey::Diamond);
  line["TotalDiamond"] = store_.readInt(prefkey::TotalDiamond);
  line["errors"] = Log::errorCount() - errorsBefore_;
  return line;
}

nlohmann::ordered_json EconomySim::summary() const {
  nlohmann::ordered_json out;
  out["player"] = player_ ? player_->name : "";
  out["days"] = day_;
  out["seed"] = options_.seed;
  out["start"] = dateText(start_);
  out["wallets"] = {{"Diamond", store_.readInt(prefkey::Diamond)}, {"TotalDiamond", store_.readInt(prefkey::TotalDiamond)}};
  const nlohmann::ordered_json figures = stats_.summary();
  for (auto it = figures.begin(); it != figures.end(); ++it) out[it.key()] = *it;
  out["errors"] = Log::errorCount() - errorsBefore_;
  return out;
}

nlohmann::ordered_json runEconomySim(const EconomySimOptions& options, std::ostream& out) {
  EconomySim sim(options);
  if (!sim.start()) return {{"error", sim.error()}};
  while (sim.daysRun() < options.days) {
    if (const std::optional<nlohmann::ordered_json> line = sim.runDay()) out << line->dump() << '\n';
  }
  return sim.summary();
}

}  // namespace zq
