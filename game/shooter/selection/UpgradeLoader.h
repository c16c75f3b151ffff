// The selected gun's upgrade choices ("Engine", "Speed" and "Brake" + the gun in "CarID"), as
// indices into this loader's tables. Nothing in the shooter takes them yet: outside the garage
// and menu scenes the loader reads the three choices, looks them up and reports a choice its
// table does not hold.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq::Strikeframe {

class UpgradeLoader : public Component {
 public:
  std::vector<float> enginePower;
  std::vector<float> maxSpeed;
  std::vector<float> brakeUpgrade;

  /// The values the choices pick (0 for a choice outside its table, or before start).
  float chosenEnginePower = 0.0f;
  float chosenMaxSpeed = 0.0f;
  float chosenBrake = 0.0f;

  void start() override;

  static void describe(Describer<UpgradeLoader>& d) {
    d.field("enginePower", &UpgradeLoader::enginePower)
        .field("maxSpeed", &UpgradeLoader::maxSpeed)
        .field("brakeUpgrade", &UpgradeLoader::brakeUpgrade);
  }
};

}  // namespace zq::Strikeframe
