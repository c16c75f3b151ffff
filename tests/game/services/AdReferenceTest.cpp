// The home menu controller's pieces the economy uses: the wallet labels, the first-wins
// singleton and the coin burst found by name.
#include <gtest/gtest.h>

#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/GameSetup.h"
#include "game/flow/PrefKeys.h"
#include "game/services/AdReference.h"
#include "tests/support/TestWorld.h"

namespace zq {
namespace {

TEST(AdReference, TheFirstControllerShowsTheWalletOnEveryLabelAndFindsTheCoinBurst) {
  test::TestWorld t;
  GameSetup setup(t.world);
  t.load(R"({"objects": [
    {"name": "Menu", "components": [{"type": "AdReference", "fields": {"TotalScores": [{"ref": "a"}, {"ref": "b"}, null]}}]},
    {"name": "Second", "components": [{"type": "AdReference"}]},
    {"id": "a", "name": "A", "components": [{"type": "Text"}]}, {"id": "b", "name": "B", "components": [{"type": "Text"}]},
    {"name": "CoinAnim"}]})");
  t.step();
  AdReference* menu = AdReference::instance.get();
  ASSERT_EQ(menu, t.object("Menu").getComponent<AdReference>());
  EXPECT_EQ(menu->CoinAnim.get(), &t.object("CoinAnim"));

  t.world.prefs().writeInt(prefkey::Diamond, 1234);
  menu->UpdateCoinValue();
  EXPECT_EQ(t.component<Text>("A").text, "1234");
  EXPECT_EQ(t.component<Text>("B").text, "1234");

  // The next menu's controller takes over once this scene is gone.
  t.load(R"({"objects": [{"name": "Other", "components": [{"type": "AdReference"}]}]})", "Next");
  t.step();
  EXPECT_EQ(AdReference::instance.get(), t.object("Other").getComponent<AdReference>());
  EXPECT_EQ(AdReference::instance->CoinAnim.get(), nullptr);
}

}  // namespace
}  // namespace zq
