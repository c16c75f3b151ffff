/*
 * Keeps a coin total in step with its saved value and its label. An empty key turns saving and
 * loading off, leaving the total in memory only.
 */
#include "game/shooter/selection/T_Money.h"

#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/economy/Labels.h"

namespace zq::Strikeframe {

void T_Money::awake() {
  if (totalMoneyKey.empty()) return;
  PreferenceStore& prefs = world().prefs();
  // Testing for the key, not its value, keeps a saved total of 0 from being refilled.
  if (prefs.contains(totalMoneyKey)) {
    totalMoney = prefs.readInt(totalMoneyKey);
  } else {
    prefs.writeInt(totalMoneyKey, totalMoney);
  }
}

void T_Money::UpdateDisplay() {
  Labels::showNumber(totalMoneyText.get(), totalMoney, "", " $");
}

// The caller checks first that the total covers the amount.
void T_Money::spend(int amount) {
  totalMoney -= amount;
  UpdateDisplay();
  if (!totalMoneyKey.empty()) world().prefs().writeInt(totalMoneyKey, totalMoney);
}

void T_Money::describe(Describer<T_Money>& d) {
  d.field("totalMoney", &T_Money::totalMoney)
      .field("totalMoneyKey", &T_Money::totalMoneyKey)
      .field("totalMoneyText", &T_Money::totalMoneyText)
      .operation("UpdateDisplay", &T_Money::UpdateDisplay);
}

}  // namespace zq::Strikeframe
