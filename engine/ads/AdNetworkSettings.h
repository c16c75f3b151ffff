// What the local ad network serves, read from content/services/ad-network.json:
//
//   {
//     "interstitial": {"fillDelay": 1.0, "fill": [true], "skipAfter": 3.0, "panel": "ads/Interstitial"},
//     "rewarded":     {"fillDelay": 1.5, "fill": [true], "duration": 5.0, "panel": "ads/Rewarded"},
//     "banner":       {"fillDelay": 0.5, "fill": [true], "panel": "ads/Banner"}
//   }
//
// Every key is optional and defaults as shown. "fill" is cycled load by load: [true, false]
// fills every other load. "panel" names the template shown for the advert.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zq {

struct AdUnitSettings {
  /// Seconds from a load to its answer (real time, halted while the app is paused).
  double fillDelay = 1.0;
  /// Whether each load fills, cycled.
  std::vector<bool> fill{true};
  /// The template of the full-screen panel (or the banner).
  std::string panel;
};

struct AdNetworkSettings {
  AdUnitSettings interstitial{1.0, {true}, "ads/Interstitial"};
  /// Seconds an interstitial shows before AdClose works.
  double skipAfter = 3.0;
  AdUnitSettings rewarded{1.5, {true}, "ads/Rewarded"};
  /// Seconds a rewarded video plays before it pays.
  double duration = 5.0;
  AdUnitSettings banner{0.5, {true}, "ads/Banner"};

  /// The settings in `text`; nothing, with `error` naming `file` and the field, when a value is
  /// missing its form or a key is unknown.
  static std::optional<AdNetworkSettings> parse(std::string_view text, const std::string& file, std::string& error);
};

}  // namespace zq
