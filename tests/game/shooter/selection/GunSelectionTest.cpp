// Gun selection: the panel on a fresh install, stepping to both ends of the list and across
// into the special guns, buying, unlocking all, the wallet across a restart, one gun in play,
// the garage showroom, the special tab and the free range's loader.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/InputState.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Canvas.h"
#include "game/shooter/selection/ExtraGunPanel.h"
#include "game/shooter/selection/T_Money.h"
#include "game/shooter/selection/VehicleSelect.h"
#include "game/shooter/selection/VehicleSpawn.h"
#include "tests/game/shooter/selection/GunSelectionFixture.h"

namespace zq {
namespace {

using Strikeframe::SpecialVehicleSelect;
using Strikeframe::T_Money;
using Strikeframe::VehicleSelect;
using Strikeframe::VehicleSpawn;
using test::GunSelectionTest;

// Drives the gun selection through its button methods and reads the result from saved preferences,
// the widgets shown and the tag of the gun in play. SelectionPanel covers the main panel with all
// 18 guns, Showroom the garage, and the last two tests the special tab and the range's loader.
// Preferences outlast a load, so writing them before open() sets up a save, and a second open()
// stands for a restart. Guns come and go with the frames, so the tests step before they look for
// the gun in play.
class SelectionPanel : public GunSelectionTest {
 protected:
  SelectionPanel() {
    // These flags are static and would carry an unlock from one test into the next.
    VehicleSelect::isGunUnlocked = false;
    VehicleSelect::isSplGunUnlocked = false;
  }
  // A negative `coinsSaved` leaves the saved coins alone, which is how a test reopens the panel on
  // what an earlier visit left. `extra` adds objects beside the panel.
  void open(int coinsSaved = -1, const json& extra = json::array()) {
    if (coinsSaved >= 0) prefs().writeInt(prefkey::Coins, coinsSaved);
    json fields = panelFields();
    // Entry 0 is the button of the plain section and entry 1 that of the special section, for both
    // directions.
    fields["PrevBtn"] = {ref("PrevPlain"), ref("PrevSpecial")};
    fields["NextBtn"] = {ref("NextPlain"), ref("NextSpecial")};
    json panels = json::array({object("Panel", {{{"type", "VehicleSelect"}, {"fields", fields}}})});
    for (const json& o : extra) panels.push_back(o);
    load(scene(panels));
  }
  VehicleSelect& panel() { return t.component<VehicleSelect>("Panel"); }
  T_Money& wallet() { return t.component<T_Money>("Wallet"); }
  /// Lock, owned mark, buy button and continue button, as shown.
  std::string lockState() {
    // One digit per widget in a fixed order: "0101" is an owned gun, with mark and continue shown,
    // and "1010" one still to buy, with lock and buy shown.
    std::string out;
    for (const char* w : {"Lock", "Unlock", "Buy", "Continue"}) out += shown(w) ? '1' : '0';
    return out;
  }
  // All steps fall in one frame; the single frame after them leaves the preview of the last gun.
  void next(int times) {
    for (int i = 0; i < times; ++i) panel().NextCar();
    t.step();
  }
};

TEST_F(SelectionPanel, AFreshInstallOwnsGunZeroAndShowsItFreeWithTheWelcomeOnce) {
  open();
  EXPECT_EQ(prefs().readInt(prefkey::Car0), 3);
  EXPECT_EQ(prefs().readInt(prefkey::FirstRun), 3);
  // An owned gun is saved as 3, while a gun not yet owned has no key at all. That is why tests ask
  // whether the key exists.
  EXPECT_FALSE(prefs().contains(prefkey::Car(1)));
  EXPECT_EQ(panel().ID, 0);
  EXPECT_EQ(prefs().readInt(prefkey::CarID), 0);
  EXPECT_EQ(text("Price"), "FREE $");
  EXPECT_EQ(text("Name"), "Gun 0");
  EXPECT_EQ(lockState(), "0101") << "owned: the mark and continue";
  ASSERT_NE(onlyGun(), nullptr) << "gun 0 on the stand from the first frame";
  EXPECT_EQ(onlyGun()->tag(), "Player");
  EXPECT_FALSE(shown("PrevPlain"));
  EXPECT_FALSE(shown("PrevSpecial"));
  EXPECT_EQ(popupShows("Welcome"), 1);

  open();
  // The count covers both visits, so 1 means that the second one showed nothing.
  EXPECT_EQ(popupShows("Welcome"), 1) << "once per install";
  EXPECT_TRUE(t.logs.contains("Seen"));
}

TEST_F(SelectionPanel, StepsShowEachGunAndCrossIntoTheSpecialGunsAtFourteen) {
  open();
  next(1);
  EXPECT_EQ(panel().ID, 1);
  EXPECT_EQ(text("Price"), "100 $");
  EXPECT_EQ(text("Name"), "Gun 1");
  EXPECT_EQ(lockState(), "1010") << "not owned: lock and buy";
  ASSERT_NE(onlyGun(), nullptr);
  EXPECT_EQ(onlyGun()->tag(), "Player2");
  EXPECT_EQ(onlyGun()->transform().position(), glm::vec3(1, 2, 3)) << "on the showroom point";

  // From gun 1, twelve steps reach 13, the last plain gun; the next step crosses into the special
  // guns.
  next(12);
  EXPECT_EQ(panel().ID, 13);
  EXPECT_FALSE(shown("NextPlain")) << "no plain gun after 13";
  EXPECT_TRUE(t.logs.contains("No forward"));
  EXPECT_EQ(onlyGun()->tag(), "Snipers");

  next(1);
  EXPECT_EQ(panel().ID, 14);
  EXPECT_TRUE(t.logs.contains("Happens")) << "shown through SpecialNextGuns";
  EXPECT_EQ(onlyGun()->tag(), "SpecialPlayer");
  EXPECT_EQ(text("Name"), "Gun 14");
  EXPECT_EQ(prefs().readInt(prefkey::CarID), 14);

  // Five steps from 14 would reach 19, but the list ends at 17 and the extra steps change nothing.
  next(5);
  EXPECT_EQ(panel().ID, 17) << "the last gun stays";
  EXPECT_FALSE(shown("NextSpecial"));
  EXPECT_EQ(onlyGun()->tag(), "SpecialPlayer4");

  const InputState& input = *t.world.service<InputState>();
  EXPECT_FALSE(input.multiTouchEnabled()) << "stepping takes one finger at a time";
  panel().EnableMultiTouch();
  EXPECT_TRUE(input.multiTouchEnabled());
}

TEST_F(SelectionPanel, PreviousStopsAtGunZeroAndShowsItFree) {
  open();
  next(2);
  panel().PrevCar();
  t.step();
  EXPECT_EQ(panel().ID, 1);
  EXPECT_TRUE(shown("PrevPlain"));
  panel().PrevCar();
  t.step();
  EXPECT_EQ(panel().ID, 0);
  EXPECT_FALSE(shown("PrevPlain"));
  // Stepping back writes "FREE" alone, while the opening text for the same gun is "FREE $".
  EXPECT_EQ(text("Price"), "FREE");
  EXPECT_EQ(lockState(), "0101");
  // One more step back at the start of the list: the ID stays at 0 and does not wrap to 17.
  panel().PrevCar();
  t.step();
  EXPECT_EQ(panel().ID, 0);
  EXPECT_EQ(onlyGun()->tag(), "Player");
}

TEST_F(SelectionPanel, BuyingGunThreeTakesItsPriceOnlyWhenTheWalletHoldsIt) {
  // Gun 3 costs 500 in the fixture, so 400 coins leave the wallet, the saved key and the buttons
  // as they were.
  open(400);
  next(3);
  ASSERT_EQ(panel().ID, 3);
  panel().BuyCar();
  EXPECT_FALSE(prefs().contains(prefkey::Car(3)));
  EXPECT_EQ(wallet().totalMoney, 400);
  EXPECT_EQ(lockState(), "1010");

  // With 600 coins the price of 500 leaves 100, in the wallet, in the save and on the label alike.
  open(600);
  next(3);
  panel().BuyCar();
  EXPECT_EQ(prefs().readInt(prefkey::Car(3)), 3);
  EXPECT_EQ(wallet().totalMoney, 100);
  EXPECT_EQ(prefs().readInt(prefkey::Coins), 100);
  EXPECT_EQ(text("WalletLabel"), "100 $");
  EXPECT_EQ(lockState(), "0101");

  // Enough to pay again, so an unchanged 900 is down to the gun being owned and not to a lack of
  // coins.
  prefs().writeInt(prefkey::Coins, 900);
  open();
  next(3);
  panel().BuyCar();
  EXPECT_EQ(wallet().totalMoney, 900) << "an owned gun is not charged again";
}

TEST_F(SelectionPanel, TheWalletKeepsItsCoinsAcrossARestart) {
  // No panel is needed here, just the wallet with a start of 250 in its scene.
  load(scene(json::array(), 250));
  EXPECT_EQ(prefs().readInt(prefkey::Coins), 250) << "nothing saved yet: the scene's start is saved";

  prefs().writeInt(prefkey::Coins, 700);  // won in levels
  // This scene starts its wallet at 0, so the 700 shown can come only from the save.
  open();
  EXPECT_EQ(wallet().totalMoney, 700);
  EXPECT_EQ(text("WalletLabel"), "700 $");
  next(3);
  panel().BuyCar();
  open();
  EXPECT_EQ(wallet().totalMoney, 200) << "coins spent stay spent";
}

TEST_F(SelectionPanel, UnlockAllOwnsEveryGunOnlyOnceGranted) {
  open();
  // Without the matching key call the unlock methods do nothing.
  panel().UnlockingGuns1();
  panel().UnlockingSplGuns1();
  EXPECT_FALSE(prefs().contains(prefkey::Car(5)));
  // Each key opens its own section: this one guns 0 to 13, the other guns 14 to 17.
  panel().Gun_Key();
  panel().UnlockingGuns1();
  for (int n = 0; n <= 13; ++n) EXPECT_EQ(prefs().readInt(prefkey::Car(n)), 3) << n;
  EXPECT_FALSE(prefs().contains(prefkey::Car(14)));
  EXPECT_EQ(panel().ID, 0);
  EXPECT_EQ(lockState(), "0101");
  panel().SplGun_Key();
  panel().UnlockingSplGuns1();
  for (int n = 14; n <= 17; ++n) EXPECT_EQ(prefs().readInt(prefkey::Car(n)), 3) << n;
}

TEST_F(SelectionPanel, OneGunIsInPlayWhateverWasShownBefore) {
  // A gun left by another panel, tagged as a special gun, and a stray plain player.
  open(-1, {{{"name", "OtherPreview"}, {"tag", "SpecialPlayer2"}}, {{"name", "Stray"}, {"tag", "Player5"}}});
  // Gun 4 carries "Player5", the same tag as the stray. Finding one gun therefore means that the
  // stray is gone as well as the special one.
  next(4);
  EXPECT_EQ(onlyGun()->tag(), "Player5") << "the preview of gun 4 only";
  int spawned = 0;
  panel().GunSpawned.addListener([&] { ++spawned; });
  panel().SelectCar();
  panel().InstaWeapons();
  // The gun is not spawned within the call; the event comes in one of the next two frames.
  EXPECT_EQ(spawned, 0);
  t.step(2);
  EXPECT_EQ(spawned, 1);
  ASSERT_NE(onlyGun(), nullptr);
  EXPECT_EQ(onlyGun()->tag(), "Player") << "play starts with gun 0 outside the special section";
  EXPECT_EQ(onlyGun()->transform().position(), glm::vec3(10, 0, 20)) << "at the level's start";
  panel().DelayCreate();
  t.step();
  EXPECT_NE(onlyGun(), nullptr) << "a second play replaces the first";
}

TEST_F(SelectionPanel, TheBuyButtonBuysWhatTheWalletAffordsAndOpensTheShopOtherwise) {
  struct Case {
    int coins;
    int gun;
    bool bought;
  };
  // 500 coins for the gun at 500 shows that the exact price is enough; 300 for the gun at 400
  // falls short and leads to the shop.
  for (const Case c : {Case{500, 3, true}, Case{300, 4, false}}) {
    SCOPED_TRACE(c.coins);
    open(c.coins);
    next(c.gun);
    // The scene starts with this object active, so it is switched off to make its return visible.
    t.world.find("Loading")->setActive(false);
    panel().BuyOrShop();
    EXPECT_EQ(prefs().contains(prefkey::Car(c.gun)), c.bought);
    EXPECT_EQ(shown("Loading"), !c.bought);
    const auto* load = t.world.scenes().backgroundLoad();
    EXPECT_EQ(load != nullptr && load->sceneName() == "Shop", !c.bought);
  }
}

TEST_F(SelectionPanel, AGunOnShowTakesNoControlsAndThePlayedOneDoes) {
  json fields = panelFields();
  fields["PrevBtn"] = {ref("PrevPlain"), ref("PrevSpecial")};
  fields["NextBtn"] = {ref("NextPlain"), ref("NextSpecial")};
  // scene() puts the gun templates first and in order, so index 1 in the template list is "Gun1".
  json s = scene(json::array({object("Panel", {{{"type", "VehicleSelect"}, {"fields", fields}}})}));
  // Gun 1's player has a camera and a screen of its own.
  s["templates"][1]["object"]["components"] = {{{"type", "Camera"}}, {{"type", "Canvas"}}};
  prefs().writeInt(prefkey::Car(1), 3);
  load(s);
  next(1);
  SceneObject* shownGun = onlyGun();
  ASSERT_NE(shownGun, nullptr);
  EXPECT_FALSE(shownGun->getComponent<Camera>()->enabled());
  EXPECT_FALSE(shownGun->getComponent<Canvas>()->enabled());
  panel().DelayCreate();
  t.step();
  // Looked up afresh, as `shownGun` may no longer be the gun in play once the level has been given
  // its own.
  SceneObject* played = onlyGun();
  ASSERT_NE(played, nullptr);
  EXPECT_TRUE(played->getComponent<Camera>()->enabled());
  EXPECT_TRUE(played->getComponent<Canvas>()->enabled());
}

TEST_F(SelectionPanel, SelectAndCustomizeActOnlyForAnOwnedGun) {
  open();
  next(2);
  panel().SelectCar();
  EXPECT_EQ(prefs().readInt(prefkey::CarID), 2) << "the step wrote it; select leaves it";
  // Stepping had already saved 2, so a different value is written first; otherwise a write by
  // SelectCar() could not be told from none.
  prefs().writeInt(prefkey::CarID, 0);
  panel().SelectCar();
  EXPECT_EQ(prefs().readInt(prefkey::CarID), 0);
  // Any active object would do: GoToCustomize() hides what it is given, and only when the gun on
  // show is owned.
  panel().GoToCustomize(t.world.find("Lock"));
  EXPECT_TRUE(shown("Lock"));
  // Marks gun 2 as owned behind the panel's back; the next calls heed it without a reload.
  prefs().writeInt(prefkey::Car(2), 3);
  panel().SelectCar();
  EXPECT_EQ(prefs().readInt(prefkey::CarID), 2);
  panel().GoToCustomize(t.world.find("Lock"));
  EXPECT_FALSE(shown("Lock"));
}

// Puts VehicleSpawn on the same fields as the main panel, without the step buttons. open()
// replaces the saved coins each time but leaves the saved gun, so CarID is written before it.
class Showroom : public GunSelectionTest {
 protected:
  void open(int coins) {
    prefs().writeInt(prefkey::Coins, coins);
    load(scene(json::array({object("Garage", {{{"type", "VehicleSpawn"}, {"fields", panelFields()}}})})));
  }
  VehicleSpawn& showroom() { return t.component<VehicleSpawn>("Garage"); }
};

TEST_F(Showroom, ShowsTheSavedGunBuysOrPointsToTheShopAndOpensTheRange) {
  prefs().writeInt(prefkey::CarID, 2);
  open(150);
  EXPECT_EQ(prefs().readInt(prefkey::Car0), 3) << "first-run defaults";
  EXPECT_EQ(onlyGun()->tag(), "Player3");
  EXPECT_EQ(text("Price"), "200 $");
  // Active from the start in this scene, so it is hidden first to show that the refused purchase,
  // 150 coins against 200, brings it back.
  t.world.find("ShopLink")->setActive(false);
  showroom().BuyCar();
  EXPECT_TRUE(shown("ShopLink")) << "too few coins: the shop link";
  EXPECT_FALSE(prefs().contains(prefkey::Car(2)));
  showroom().SelectCar();
  EXPECT_EQ(t.world.scenes().backgroundLoad(), nullptr) << "not owned: select does nothing";

  // Three steps back from gun 2 go to 1, then 0, and then stay at 0.
  showroom().PrevCar();
  showroom().PrevCar();
  showroom().PrevCar();
  t.step();
  EXPECT_EQ(showroom().ID, 0) << "no wrap";
  EXPECT_EQ(prefs().readInt(prefkey::CarID), 0);
  EXPECT_EQ(onlyGun()->tag(), "Player");
  showroom().NextCar();
  showroom().BuyCar();
  EXPECT_EQ(prefs().readInt(prefkey::Car(1)), 3);
  // Gun 1 costs 100, which leaves 50 of the 150; now that it is owned, selecting it starts loading
  // the range.
  EXPECT_EQ(prefs().readInt(prefkey::Coins), 50);
  showroom().SelectCar();
  EXPECT_TRUE(shown("Loading"));
  ASSERT_NE(t.world.scenes().backgroundLoad(), nullptr);
  EXPECT_EQ(t.world.scenes().backgroundLoad()->sceneName(), "Day_Scene");
}

TEST_F(GunSelectionTest, TheSpecialTabStepsItsOwnListOnTheSpecialGunsOwnership) {
  // CarHD counts within the special list and not over all guns: 1 is its second entry, gun 15,
  // priced at 1500.
  prefs().writeInt(prefkey::CarHD, 1);
  prefs().writeInt(prefkey::Car(15), 3);
  load(scene(json::array({object("Tab", {{{"type", "SpecialVehicleSelect"}, {"fields", panelFields(14, 17)}}})})));
  auto& tab = t.component<SpecialVehicleSelect>("Tab");
  EXPECT_EQ(tab.ID, 1);
  EXPECT_EQ(text("Price"), "1500 $");
  EXPECT_FALSE(shown("Lock")) << "entry 1 is gun 15, owned";
  // From entry 1 three steps go to 2, then 3, and then stay on the last entry, gun 17, which is
  // not owned.
  tab.NextCar();
  tab.NextCar();
  tab.NextCar();
  t.step();
  EXPECT_EQ(tab.ID, 3) << "no wrap";
  EXPECT_EQ(prefs().readInt(prefkey::CarHD), 3);
  EXPECT_EQ(onlyGun()->tag(), "SpecialPlayer4");
  EXPECT_TRUE(shown("Lock"));
  tab.SelectCar();
  // Two steps back from entry 3 return to the owned gun 15, and this is the one placed at the
  // start position.
  tab.PrevCar();
  tab.PrevCar();
  EXPECT_EQ(prefs().readInt(prefkey::CarHD), 1);
  tab.InstaWeapons();
  t.step();
  EXPECT_EQ(onlyGun()->tag(), "SpecialPlayer2");
  EXPECT_EQ(onlyGun()->transform().position(), glm::vec3(10, 0, 20));
}

TEST_F(GunSelectionTest, TheRangeBringsTheSavedSpecialGunUnlessOneIsThere) {
  prefs().writeInt(prefkey::CarHD, 2);
  // A fixed seed gives the same fog colour on each run.
  t.world.random().seed(7);
  const json loader = {{"name", "Loader"},
                       {"position", {5, 0, 5}},
                       {"components", {{{"type", "SpecialVehicleLoader"},
                                        {"fields", {{"vehicles", {"Gun14", "Gun15", "Gun16", "Gun17"}}}}}}}};
  // Cleared beforehand, so a colour found after the load was set by the loader.
  QualitySettings::of(t.world).fogColor = glm::vec4(0.0f);
  load(scene(json::array({loader})));
  EXPECT_EQ(onlyGun()->tag(), "SpecialPlayer3");
  EXPECT_EQ(onlyGun()->transform().position(), glm::vec3(5, 0, 5));
  const glm::vec4 fog = QualitySettings::of(t.world).fogColor;
  EXPECT_NE(fog, glm::vec4(0.0f));
  EXPECT_GE(std::max({fog.r, fog.g, fog.b}), 0.5f) << "a bright hue";

  // This scene already holds a special gun of its own; the saved CarHD still says 2, yet the
  // loader adds nothing.
  load(scene(json::array({{{"name", "Carried"}, {"tag", "SpecialPlayer"}}, loader})));
  EXPECT_EQ(onlyGun()->name(), "Carried");
}

}  // namespace
}  // namespace zq
