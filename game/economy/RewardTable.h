// The daily reward table saved as JSON under "RewardData": the amounts a card may give.
// {"coins": [20, 10, 15, 25, 12], "hints": [2, 3, 4, 5]} is the default.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zq {

struct RewardTable {
  std::vector<int> coins;
  std::vector<int> hints;

  static RewardTable defaults();
  /// The default table as saved.
  static const char* defaultText();

  /// Reads `text`. What is broken (not JSON, not an object, a list missing or not a list, an
  /// amount that is not a positive integer) is left out and described in `problem`; a list left
  /// with no valid amount takes the default's.
  static RewardTable parse(std::string_view text, std::string& problem);
};

}  // namespace zq
