// The coin wallet of the gun selection: the total on show (" $" after it) and the key it is
// saved under. The total is read from that key when the wallet wakes, so coins spent stay
// spent and coins won in levels arrive; with nothing saved yet the scene's value is saved as
// the starting total.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/flow/PrefKeys.h"

namespace zq::Strikeframe {

class T_Money : public Component {
 public:
  /// The coins on show; the scene's value is the starting total of a fresh save.
  int totalMoney = 0;
  /// The key the total lives under (the shooter's "Coins").
  std::string totalMoneyKey = std::string(prefkey::Coins);
  Ref<Text> totalMoneyText;

  void awake() override;
  void start() override { UpdateDisplay(); }

  void UpdateDisplay();
  /// Takes `amount` off the total and saves it.
  void spend(int amount);

  static void describe(Describer<T_Money>& d);
};

}  // namespace zq::Strikeframe
