#include "game/services/AdReference.h"

#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/economy/Labels.h"
#include "game/flow/PrefKeys.h"

namespace zq {

Ref<AdReference> AdReference::instance;

void AdReference::awake() {
  if (!instance) instance = this;
}

void AdReference::start() { CoinAnim = world().find(kCoinAnim); }

void AdReference::UpdateCoinValue() {
  const int diamonds = world().prefs().readInt(prefkey::Diamond);
  for (const Ref<Text>& label : TotalScores) Labels::showNumber(label.get(), diamonds);
}

void AdReference::describe(Describer<AdReference>& d) {
  d.field("TotalScores", &AdReference::TotalScores).operation("UpdateCoinValue", &AdReference::UpdateCoinValue);
}

}  // namespace zq
