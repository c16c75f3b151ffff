// Puts a world together for play: the engine modules the game needs, every component type,
// the content folder and the input script. The app and the game's tests both start here.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace zq {

class World;
namespace Strikeframe {
class FPController;
}

class GameSetup {
 public:
  /// Files the local online services read; empty takes the content folder's.
  struct ServiceFiles {
    std::string adNetwork;     // content/services/ad-network.json
    std::string remoteConfig;  // content/services/remote-config.json
  };

  /// Installs the engine modules into `world` and registers every component type.
  explicit GameSetup(World& world);

  /// Reads the build list and shared templates; false (logged) when they do not load. Then the
  /// service settings (content/services/services.json) and `services`: a bad one is logged and
  /// its service stays off, and the content still counts as loaded.
  bool loadContent(const std::string& contentDir, const ServiceFiles& services = {});
  /// Feeds the world's input from a script file; false (logged) when it does not parse.
  bool loadInputScript(const std::string& file);
  /// Adds what the game knows of the current play to the headless summary.
  void writeSummary(nlohmann::ordered_json& summary) const;

 private:
  /// The "shooter" block: where the first-person player is, whether it stands on ground or
  /// on a ladder, and the input device in use.
  static void writeShooterSummary(const Strikeframe::FPController& player, nlohmann::ordered_json& summary);

  World& world_;
};

}  // namespace zq
