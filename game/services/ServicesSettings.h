// The game's service settings, content/services/services.json:
//
//   {"adAppKey": "1a2b3c4d5", "storePackageId": "com.Obrin.Zarnquill"}
//
// adAppKey is what MediationAdManager initialises the ad SDK with when its scene sets none;
// storePackageId names the app's store page. A bad file gives one error naming it and the
// field; a bad adAppKey leaves adverts off, a bad storePackageId keeps the default.
#pragma once

#include <string>

namespace zq {

class World;

class ServicesSettings {
 public:
  static ServicesSettings& of(World& world);

  /// Reads `file` and applies it (the device's store package). Returns whether it was good.
  bool load(World& world, const std::string& file);

  std::string adAppKey;
};

}  // namespace zq
