// The chest and the two energy bars: the chest's wait and countdown, the refill of an empty bar
// when the chest is ready, spending a level's energy, the advert's top-up, what each bar hands
// back, and the developer reset.
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Image.h"
#include "game/DeveloperMode.h"
#include "game/economy/Chest.h"
#include "game/economy/EnergyBar.h"
#include "game/flow/GameManager.h"
#include "tests/game/economy/EconomyFixture.h"

namespace zq {
namespace {

// Drives the chest and both energy bars through small scenes written as JSON, moving time in two
// separate ways. The chest's wait is measured on the stopped local clock, so tests move it with
// advanceClock, while the delay before a refill passes in frames through step and run. Energy
// travels between the scene's manager and the bar, and preferences keep the chest's stamp and the
// saved energy. Loading again replaces the scene, so components have to be fetched afresh after
// it.
class EnergyTest : public test::EconomyTest {
 public:
  // The bar names itself as its HealthPanel, and the chest's button reaches ChestClick by id, so
  // press() goes through the same binding as a real click. The bool passed to label picks the
  // overload that builds JSON instead of the one that reads text.
  void openMenu(float chestWaitMs = 300'000.0f) {
    t.load(R"({"objects": [
      {"name": "Manager", "components": [{"type": "GameManager"}]},
      {"id": "bar", "name": "Bar", "components": [{"type": "Image", "fields": {"type": 3}}, {"type": "U2",
        "fields": {"HealthPanel": {"ref": "bar"}}}]},
      {"id": "chest", "name": "Chest", "components": [{"type": "Image"}, {"type": "Button", "fields": {"onClick": [
        {"target": "chest", "component": "Chest", "operation": "ChestClick"}]}}, {"type": "Chest", "fields": {
        "msToWait": )" + std::to_string(chestWaitMs) + R"(, "chestTimer": {"ref": "ChestTimer"}, "Panel": {"ref": "Panel"},
        "u2": {"ref": "bar"}}}]},
      )" + label("ChestTimer", true) + "," + hidden("Panel") + "]}",
           "Menu");
    t.step();
  }
  void openPlay() {
    t.load(R"({"objects": [{"name": "Manager", "components": [{"type": "GameManager"}]},
      {"id": "bar", "name": "Bar", "components": [{"type": "Image", "fields": {"type": 3}}, {"type": "U1",
        "fields": {"HealthPanel": {"ref": "bar"}}}]}]})",
           "Play");
    t.step();
  }
  GameManager& manager() { return *GameManager::Ginstance; }
  float fill() { return t.component<Image>("Bar").fillAmount; }
};

TEST_F(EnergyTest, TheChestCountsDownItsWaitThenSaysRefillAndBecomesUsable) {
  openMenu();
  Chest& chest = t.component<Chest>("Chest");
  EXPECT_TRUE(interactable("Chest")) << "never opened: ready";
  t.component<Button>("Chest").press();
  EXPECT_TRUE(chest.Panel->activeSelf());
  EXPECT_FALSE(interactable("Chest"));
  EXPECT_EQ(prefs().readString(prefkey::LastChestOpen), TickStamp::toText(t.world.clock().now()));
  chest.CloseBtn();
  EXPECT_FALSE(chest.Panel->activeSelf());

  // 65 s of the 300 s wait leave 235 s, which is 3 min 55 s. The next 236 s make 301 s in total,
  // just past the end.
  advanceClock(65);
  t.step();
  EXPECT_EQ(label("ChestTimer"), "0h 03m 55s ");
  advanceClock(236);
  t.step();
  EXPECT_EQ(label("ChestTimer"), "Refill!");
  EXPECT_TRUE(interactable("Chest"));

  // The menu of a later visit sees the stamp: the chest waits again there.
  t.component<Button>("Chest").press();
  openMenu();
  EXPECT_FALSE(interactable("Chest"));
}

TEST_F(EnergyTest, AReadyChestRefillsAnEmptyEnergyBarAFifthOfASecondLater) {
  openMenu();
  U2& bar = t.component<U2>("Bar");
  EXPECT_EQ(bar.Health, 100.0f) << "the scene's manager starts full";
  EXPECT_EQ(fill(), 1.0f);
  bar.Health = 0.0f;
  t.component<Button>("Chest").press();
  // One second past the 300 s wait makes the chest ready on the next frame, but the bar is still
  // empty there. Running 0.22 s then covers the 0.2 s delay.
  advanceClock(301);
  t.step();
  EXPECT_EQ(bar.Health, 0.0f);
  t.run(0.22f);
  EXPECT_EQ(bar.Health, 100.0f);
  EXPECT_EQ(manager().Health, 100.0f);
  EXPECT_TRUE(manager().healthCheck);
  EXPECT_EQ(fill(), 1.0f);
  EXPECT_TRUE(t.logs.contains("HealthChecked2"));

  bar.Health = 40.0f;
  bar.HealthUpdate();
  EXPECT_EQ(bar.Health, 40.0f) << "only an empty bar refills";
}

TEST_F(EnergyTest, ALevelSpendsTenAndTheAdvertAddsTwentyWhileBelowFull) {
  openPlay();
  U1& bar = t.component<U1>("Bar");
  EXPECT_EQ(bar.Health, 90.0f);
  EXPECT_FLOAT_EQ(manager().FillVal, 0.9f);
  EXPECT_FLOAT_EQ(fill(), 0.9f);
  // The top-up tests the value before adding: 90 is below 100 and becomes 110, and 110 is then
  // refused.
  bar.HealthUpBar();
  EXPECT_EQ(bar.Health, 110.0f) << "no upper clamp";
  bar.HealthUpBar();
  EXPECT_EQ(bar.Health, 110.0f) << "not from full";

  // Leaving hands the value to the manager and to "HealthBar"; the next scene's manager starts
  // full again, and nothing reads "HealthBar" back.
  t.object("Bar").setActive(false);
  EXPECT_EQ(manager().Health, 110.0f);
  EXPECT_EQ(prefs().readFloat(prefkey::HealthBar), 110.0f);
  // The result is 90, from a fresh 100 less 10; carrying 110 over would give 100.
  openPlay();
  EXPECT_EQ(t.component<U1>("Bar").Health, 90.0f);
}

TEST_F(EnergyTest, AnEmptyBarIsNotSpentFurther) {
  openPlay();
  manager().Health = 0.0f;
  U1& bar = t.component<U1>("Bar");
  // Running start again makes the bar take the manager's zero, which must not become -10.
  bar.start();
  EXPECT_EQ(bar.Health, 0.0f);
}

TEST_F(EnergyTest, SpaceForgetsTheSavedEnergyOnlyInDeveloperMode) {
  ScriptedInput script;
  InputSystem::install(t.world).setSource(&script);
  prefs().writeFloat(prefkey::HealthBar, 30.0f);
  openMenu();
  // The single step in openMenu and the three below pass frame 3, and the second group of three
  // passes frame 6.
  script.keyPress(3, Key::Space);
  t.step(3);
  EXPECT_TRUE(prefs().contains(prefkey::HealthBar)) << "Space is a play key";
  DeveloperMode::of(t.world).on = true;
  script.keyPress(6, Key::Space);
  t.step(3);
  EXPECT_FALSE(prefs().contains(prefkey::HealthBar));
}

}  // namespace
}  // namespace zq
