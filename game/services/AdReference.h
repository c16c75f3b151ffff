// The home menu's controller: its wallet labels show "Diamond" whenever a reward is paid, and it
// finds the menu's coin burst, the object named "CoinAnim". The first controller created is
// the singleton and stays so while it lives.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class Text;

class AdReference : public Component {
 public:
  static Ref<AdReference> instance;
  /// The name of the menu's coin burst object.
  static constexpr const char* kCoinAnim = "CoinAnim";

  /// The wallet labels.
  std::vector<Ref<Text>> TotalScores;
  /// The coin burst, found by name at start.
  Ref<SceneObject> CoinAnim;

  void awake() override;
  void start() override;

  /// Every wallet label shows "Diamond".
  void UpdateCoinValue();

  static void describe(Describer<AdReference>& d);
};

}  // namespace zq
