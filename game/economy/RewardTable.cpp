/*
 * Turns saved JSON text into the two reward lists. The text must first parse to an object; then
 * each list is filtered entry by entry on its own, so a broken one does not discard the other.
 * Complaints from both collect in one string, and a list that ends up empty is replaced by its
 * default.
 */
#include "game/economy/RewardTable.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace zq {
namespace {

void note(std::string& problem, const std::string& what) {
  if (!problem.empty()) problem += "; ";
  problem += what;
}

// The positive whole amounts of `list` (defaults when none is valid).
std::vector<int> amounts(const nlohmann::json& table, const char* name, const std::vector<int>& fallback,
                         std::string& problem) {
  const auto it = table.find(name);
  if (it == table.end() || !it->is_array()) {
    note(problem, std::string("\"") + name + "\" is " + (it == table.end() ? "missing" : "not a list"));
    return fallback;
  }
  std::vector<int> out;
  for (std::size_t i = 0; i < it->size(); ++i) {
    const nlohmann::json& v = (*it)[i];
    const bool whole = v.is_number_integer() || v.is_number_unsigned();
    // Reading 64 bits before the range test means 3000000000 is reported instead of being narrowed
    // to a wrong int. A value such as 2.0 is refused as well, because the JSON library stores it
    // as floating point.
    if (whole && v.get<std::int64_t>() > 0 && v.get<std::int64_t>() <= std::numeric_limits<int>::max()) {
      out.push_back(v.get<int>());
    } else {
      note(problem, std::string("\"") + name + "\"[" + std::to_string(i) + "] is " + v.dump() +
                        ", not a positive whole number");
    }
  }
  if (out.empty()) {
    // An empty list has no entry to complain about, so without this note the default would be used
    // unexplained.
    if (it->empty()) note(problem, std::string("\"") + name + "\" is empty");
    return fallback;
  }
  return out;
}

}  // namespace

RewardTable RewardTable::defaults() { return RewardTable{{20, 10, 15, 25, 12}, {2, 3, 4, 5}}; }

// Holds the same numbers as defaults() in a separate copy, so change both together.
const char* RewardTable::defaultText() { return R"({"coins":[20,10,15,25,12],"hints":[2,3,4,5]})"; }

RewardTable RewardTable::parse(std::string_view text, std::string& problem) {
  problem.clear();
  const RewardTable fallback = defaults();
  const nlohmann::json table = nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (table.is_discarded()) {
    problem = "not JSON";
    return fallback;
  }
  if (!table.is_object()) {
    problem = "not an object with \"coins\" and \"hints\" lists";
    return fallback;
  }
  RewardTable out;
  out.coins = amounts(table, "coins", fallback.coins, problem);
  out.hints = amounts(table, "hints", fallback.hints, problem);
  return out;
}

}  // namespace zq
