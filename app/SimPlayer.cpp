/*
 * Reads a player description from JSON and refuses it at the first problem. load() gets the text
 * and parses it; parse() walks the sections through Fields, which checks each value and records
 * where it failed. Defaults come from SimPlayer itself and stay wherever a field is absent. A
 * problem travels up as false plus a message, and parse() puts the file name in front.
 */
#include "app/SimPlayer.h"

#include <filesystem>
#include <initializer_list>
#include <limits>

#include "engine/core/TextFile.h"

namespace zq {
namespace {

// Reads one object's fields, remembering where it is for messages.
class Fields {
 public:
  // Keeps references to the JSON and the error text, so both must outlive this object.
  Fields(const nlohmann::json& j, std::string path, std::string& error) : j_(j), path_(std::move(path)), error_(error) {}

  // Must run before the readers below: it establishes that the value is an object and turns a
  // misspelt key into an error instead of a silently kept default.
  bool only(std::initializer_list<const char*> keys) {
    if (!j_.is_object()) return fail(path_, "must be an object");
    for (const auto& [key, value] : j_.items()) {
      bool known = false;
      for (const char* k : keys) known = known || key == k;
      if (!known) return fail(at(key), "unknown field");
    }
    return true;
  }
  // Like the other readers here, returns true and leaves `out` alone when the key is absent; false
  // means present but wrong.
  bool boolean(const char* key, bool& out) {
    const auto it = j_.find(key);
    if (it == j_.end()) return true;
    if (!it->is_boolean()) return fail(at(key), "must be true or false");
    out = it->get<bool>();
    return true;
  }
  bool integer(const char* key, int& out, int min, int max) {
    const auto it = j_.find(key);
    if (it == j_.end()) return true;
    // The range is compared as double before get<int>(), so a value too large for int is refused
    // rather than narrowed. A value written as 5.0 is refused too, since JSON holds it as a float.
    if (!(it->is_number_integer() || it->is_number_unsigned()) || it->get<double>() < min || it->get<double>() > max) {
      return fail(at(key), "must be a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    }
    out = it->get<int>();
    return true;
  }
  bool number(const char* key, float& out, float min, float max) {
    const auto it = j_.find(key);
    if (it == j_.end()) return true;
    if (!it->is_number() || it->get<double>() < min || it->get<double>() > max) {
      return fail(at(key), "must be a number from " + std::to_string(min) + " to " + std::to_string(max));
    }
    out = it->get<float>();
    return true;
  }
  bool text(const char* key, std::string& out) {
    const auto it = j_.find(key);
    if (it == j_.end()) return true;
    if (!it->is_string() || it->get<std::string>().empty()) return fail(at(key), "must be a text that is not empty");
    out = it->get<std::string>();
    return true;
  }
  /// The child object `key` (null when absent).
  const nlohmann::json* child(const char* key) const {
    const auto it = j_.find(key);
    return it == j_.end() ? nullptr : &*it;
  }
  std::string at(const std::string& key) const { return path_.empty() ? key : path_ + "." + key; }
  // Always returns false, so callers can report and leave in one statement.
  bool fail(const std::string& field, const std::string& reason) {
    error_ = field.empty() ? reason : field + ": " + reason;
    return false;
  }

 private:
  const nlohmann::json& j_;
  std::string path_;
  std::string& error_;
};

// "HH:MM" as minutes after midnight.
bool readTime(const nlohmann::json& v, int& minutes) {
  if (!v.is_string()) return false;
  const std::string s = v.get<std::string>();
  // The fixed length makes the indexing below valid and demands leading zeros: "9:00" is refused.
  if (s.size() != 5 || s[2] != ':') return false;
  for (int i : {0, 1, 3, 4}) {
    if (s[static_cast<std::size_t>(i)] < '0' || s[static_cast<std::size_t>(i)] > '9') return false;
  }
  const int h = (s[0] - '0') * 10 + (s[1] - '0');
  const int m = (s[3] - '0') * 10 + (s[4] - '0');
  if (h > 23 || m > 59) return false;
  // "09:30" becomes 9 * 60 + 30 = 570.
  minutes = h * 60 + m;
  return true;
}

bool readVisits(const nlohmann::json& v, SimPlayer& p, std::string& error) {
  Fields f(v, "visits", error);
  if (!f.only({"gap_days", "at", "linger_seconds"})) return false;
  if (const nlohmann::json* gap = f.child("gap_days")) {
    // The order matters: array and size are confirmed before the elements are indexed, and their
    // types before they are read.
    const bool ok = gap->is_array() && gap->size() == 2 && (*gap)[0].is_number_integer() && (*gap)[1].is_number_integer() &&
                    (*gap)[0].get<int>() >= 1 && (*gap)[0].get<int>() <= (*gap)[1].get<int>() && (*gap)[1].get<int>() <= 366;
    if (!ok) return f.fail("visits.gap_days", "must be [least, most] whole days, 1 <= least <= most <= 366");
    p.gapMin = (*gap)[0].get<int>();
    p.gapMax = (*gap)[1].get<int>();
  }
  if (const nlohmann::json* at = f.child("at")) {
    if (!at->is_array() || at->empty()) return f.fail("visits.at", "must be a list of times \"HH:MM\"");
    // Drops the default 09:00 visit, which would otherwise stay in front of the listed ones.
    p.visitMinutes.clear();
    for (std::size_t i = 0; i < at->size(); ++i) {
      int minutes = 0;
      if (!readTime((*at)[i], minutes)) return f.fail("visits.at[" + std::to_string(i) + "]", "must be a time \"HH:MM\"");
      // Strictly rising times rule out duplicates and let the simulator play the list front to
      // back without sorting.
      if (!p.visitMinutes.empty() && minutes <= p.visitMinutes.back()) {
        return f.fail("visits.at[" + std::to_string(i) + "]", "must come after the time before it");
      }
      p.visitMinutes.push_back(minutes);
    }
  }
  return f.number("linger_seconds", p.lingerSeconds, 0.0f, 3600.0f);
}

bool readActions(const nlohmann::json& v, SimPlayer& p, const std::string& folder, std::string& error) {
  Fields f(v, "actions", error);
  if (!f.only({"free_spin", "paid_spins", "claim_daily", "open_chest", "refill_energy", "buy_cheapest_skin", "play_levels"})) {
    return false;
  }
  if (!f.boolean("free_spin", p.freeSpin) || !f.boolean("claim_daily", p.claimDaily) ||
      !f.boolean("open_chest", p.openChest) || !f.boolean("refill_energy", p.refillEnergy) ||
      !f.boolean("buy_cheapest_skin", p.buyCheapestSkin)) {
    return false;
  }
  if (const nlohmann::json* paid = f.child("paid_spins")) {
    Fields s(*paid, "actions.paid_spins", error);
    // Naming paid_spins at all turns them on: the threshold goes from -1 (none) to 0, so an empty
    // object means spinning at any balance, up to the default limit per visit.
    p.paidSpinsWhileAtLeast = 0;
    if (!s.only({"while_diamond_at_least", "at_most"}) ||
        !s.integer("while_diamond_at_least", p.paidSpinsWhileAtLeast, 0, std::numeric_limits<int>::max()) ||
        !s.integer("at_most", p.paidSpinsPerVisit, 1, 10'000'000)) {
      return false;
    }
  }
  if (const nlohmann::json* levels = f.child("play_levels")) {
    Fields l(*levels, "actions.play_levels", error);
    if (!l.only({"count", "scene", "input"}) || !l.integer("count", p.levels, 0, 1000) || !l.text("scene", p.levelScene) ||
        !l.text("input", p.levelInput)) {
      return false;
    }
    // Checked after all three fields are read, since the script is required only when count is
    // above 0.
    if (p.levels > 0 && p.levelInput.empty()) return l.fail("actions.play_levels.input", "is needed to play levels");
    if (!p.levelInput.empty()) {
      // Script paths are relative to the player file, not the working directory:
      // "../inputs/a.json" in a file from content/players becomes content/inputs/a.json. An
      // absolute path replaces the folder.
      p.levelInput = (std::filesystem::path(folder) / p.levelInput).lexically_normal().string();
    }
  }
  return true;
}

}  // namespace

std::optional<SimPlayer> SimPlayer::parse(const nlohmann::json& j, const std::string& file, std::string& error) {
  SimPlayer p;
  std::string problem;
  // Captures by reference, so it uses whatever `problem` holds at the time of the call.
  const auto refuse = [&] {
    error = file + ": " + problem;
    return std::nullopt;
  };
  Fields f(j, "", problem);
  if (!f.only({"name", "hub", "prefs", "visits", "actions"})) return refuse();
  if (!f.text("name", p.name) || !f.text("hub", p.hub)) return refuse();
  // text() already refuses an empty string, so an empty name here means the field is absent.
  if (p.name.empty()) {
    f.fail("name", "is needed");
    return refuse();
  }
  if (const nlohmann::json* prefs = f.child("prefs")) {
    if (!prefs->is_object()) {
      f.fail("prefs", "must be an object of store keys");
      return refuse();
    }
    for (const auto& [key, value] : prefs->items()) {
      // Whole numbers are held to 32 bits because the simulator later stores them as std::int32_t.
      // Booleans, null and nested values fail all three tests.
      const bool whole = value.is_number_integer() && value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                         value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
      if (!(whole || value.is_number_float() || value.is_string())) {
        f.fail("prefs." + key, "must be a 32-bit whole number, a number or a text");
        return refuse();
      }
    }
    p.prefs = *prefs;
  }
  const std::string folder = std::filesystem::path(file).parent_path().string();
  // The helpers run only when their section is present; otherwise the defaults of SimPlayer stand.
  if (const nlohmann::json* visits = f.child("visits"); visits && !readVisits(*visits, p, problem)) return refuse();
  if (const nlohmann::json* actions = f.child("actions"); actions && !readActions(*actions, p, folder, problem)) {
    return refuse();
  }
  return p;
}

std::optional<SimPlayer> SimPlayer::load(const std::string& file, std::string& error) {
  std::string text;
  if (!readTextFile(file, text)) {
    error = file + ": cannot be read";
    return std::nullopt;
  }
  // With exceptions off, malformed text yields a discarded value, which is tested next.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded()) {
    error = file + ": not valid JSON";
    return std::nullopt;
  }
  return parse(j, file, error);
}

}  // namespace zq
