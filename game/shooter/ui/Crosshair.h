// The crosshair: four bars that slide apart or together by the held weapon's animation state
// and hide while the player aims down the sight. Each CrosshairParam entry moves the bars to
// `force` times their rest offsets (taken at start-up) at `speed` units per second; once the
// up bar is there the crosshair stays still until the state changes.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/shooter/ui/CrosshairParam.h"

namespace zq {
class Image;
}

namespace zq::Strikeframe {
class PlayerInventory;
class WeaponAnimationSystem;
}  // namespace zq::Strikeframe

namespace zq::Strikeframe::UI {

class Crosshair : public Component {
 public:
  Ref<PlayerInventory> inventory;
  Ref<Image> up, down, left, right;
  std::vector<CrosshairParam> crosshairParam;

  const std::vector<CrosshairVectors>& CrosshairVectorsList() const { return crosshairVectors; }
  const std::string& LastState() const { return lastState; }

  void start() override;
  void update() override;

  static void describe(Describer<Crosshair>& d);

 protected:
  /// Moves the bars towards the targets of `state` unless they reached them already.
  virtual void StateHandler(const std::string& state);

 private:
  void ShowBars(bool show);

  std::vector<CrosshairVectors> crosshairVectors;
  Ref<WeaponAnimationSystem> weaponAnimationSystem;
  std::string lastState;
};

}  // namespace zq::Strikeframe::UI
