// The ball shop (pages, purchase, selection, the chosen ball's page) and the skin panel (entries,
// purchase, the skin holder), with the developer top-up key.
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/MeshRenderer.h"
#include "game/DeveloperMode.h"
#include "game/economy/BallSkin.h"
#include "game/economy/Customize_Ball.h"
#include "game/economy/Customize_UI.h"
#include "game/economy/shopmanager.h"
#include "tests/game/economy/EconomyFixture.h"

namespace zq {
namespace {

// Runs two shops on scenes written as JSON: ball pages that pay from the TotalDiamond key, and a
// skin panel that pays from the Diamond key. In both, a purchase checks the wallet, then stores
// ownership and the new balance in preferences. A later open builds new components from those
// preferences, which is how the tests imitate a return visit. Tests therefore write preferences
// before opening whenever the starting state matters.
class BallShopTest : public test::EconomyTest {
 public:
  void open() {
    // Selecting a ball leaves for this scene, so it has to be registered before a test selects
    // one.
    t.world.scenes().addSceneText("LevelSelector", R"({"objects": []})");
    // Builds one page whose object ids all end in its number. ballName is also the preference key
    // that records ownership. The error, hand and fade objects are shared by both pages, and each
    // page names the other as its next, which makes a ring of two.
    const auto page = [](int n, const char* next) {
      const std::string p = std::to_string(n);
      return R"({"name": "Page)" + p + R"(", "components": [{"type": "shopmanager", "fields": {
        "ballNo": )" + p + R"(, "ballName": "Ball)" + p + R"(", "buyBtn": {"ref": "buy)" + p + R"("},
        "selectBtn": {"ref": "select)" + p + R"("}, "priceTag": {"ref": "price)" + p + R"("},
        "noDiamondError": {"ref": "error"}, "hand": {"ref": "hand"}, "fade": {"ref": "fade"},
        "thisBall": {"ref": "ball)" + p + R"("}, "thisballUI": {"ref": "ui)" + p + R"("},
        "nextBall": {"ref": "ball)" + next + R"("}, "nextBallUI": {"ref": "ui)" + next + R"("}}}],
        "children": [)" + button("buy" + p) + "," + button("select" + p) + "," + hidden("price" + p) + "]}";
    };
    // The ball and ui objects start inactive, so one that is active after the first step was shown
    // by the shop's own choice of page.
    t.load(R"({"objects": [)" + page(1, "2") + "," + page(2, "1") + R"(,
      {"name": "Shop", "components": [{"type": "shopScript", "fields": {
        "ball1UI": {"ref": "ui1"}, "ball2UI": {"ref": "ui2"}, "ball1": {"ref": "ball1"}, "ball2": {"ref": "ball2"},
        "diamondText": {"ref": "wallet"}, "fade": {"ref": "fade"}}}]},
      )" + hidden("ui1") + "," + hidden("ui2") + "," + hidden("ball1") + "," + hidden("ball2") + "," +
           hidden("error") + "," + hidden("hand") + "," + hidden("fade") + "," + label("wallet", true) + "]}",
           "BallShop");
    t.step();
  }
  shopmanager& page(int n) { return t.component<shopmanager>("Page" + std::to_string(n)); }
};

TEST_F(BallShopTest, TenDiamondsBuyOneBallAndTheNextPurchaseIsRefused) {
  prefs().writeInt(prefkey::TotalDiamond, 10);
  open();
  EXPECT_EQ(label("wallet"), " 10");
  // The price does not come from the scene: the ball costs 10, which empties the wallet and leaves
  // nothing for page 2.
  page(1).OnBuy();
  EXPECT_EQ(prefs().readInt(prefkey::TotalDiamond), 0);
  EXPECT_EQ(prefs().readInt("Ball1"), 1);
  EXPECT_FALSE(page(1).buyBtn->activeSelf());
  EXPECT_TRUE(page(1).hand->activeSelf());

  page(2).OnBuy();
  EXPECT_TRUE(page(2).noDiamondError->activeSelf());
  EXPECT_EQ(prefs().readInt("Ball2"), 0);

  // With 30 in the wallet a repeated purchase could be afforded, so an unchanged balance shows
  // that ownership stopped it, not lack of diamonds.
  prefs().writeInt(prefkey::TotalDiamond, 30);
  page(1).OnBuy();
  EXPECT_EQ(prefs().readInt(prefkey::TotalDiamond), 30) << "an owned ball costs nothing more";
}

TEST_F(BallShopTest, SelectingABallStoresItAndReturnsToTheLevelSelectorAfterTheFade) {
  prefs().writeInt("Ball2", 1);
  open();
  EXPECT_FALSE(page(2).buyBtn->activeSelf()) << "bought before";
  EXPECT_FALSE(page(2).priceTag->activeSelf());
  EXPECT_TRUE(page(1).priceTag->activeSelf());
  page(2).OnSelectPressed();
  EXPECT_EQ(prefs().readInt(prefkey::SelectedBall), 2);
  EXPECT_TRUE(page(2).fade->activeSelf());
  // At 0.02 s a frame, 49 frames are 0.98 s and 52 are 1.04 s, so the scene changes about one
  // second after the selection.
  t.step(49);
  EXPECT_EQ(t.world.scenes().currentName(), "BallShop");
  t.step(3);
  EXPECT_EQ(t.world.scenes().currentName(), "LevelSelector");

  prefs().writeInt(prefkey::SelectedBall, 2);
  open();
  EXPECT_FALSE(page(2).selectBtn->activeSelf()) << "the chosen ball offers no select button";
  EXPECT_TRUE(page(1).selectBtn->activeSelf());
}

TEST_F(BallShopTest, TheShopOpensOnThePageOfTheChosenBall) {
  struct Case {
    int selected;
    int page;
    bool warns;
  };
  // 0 means nothing chosen yet and opens page 1 quietly. 7 and -1 name no page, so they also fall
  // back to page 1 but leave a warning.
  for (const Case c : {Case{0, 1, false}, Case{1, 1, false}, Case{2, 2, false}, Case{7, 1, true}, Case{-1, 1, true}}) {
    SCOPED_TRACE(c.selected);
    prefs().writeInt(prefkey::SelectedBall, c.selected);
    // Clearing the log keeps a warning from an earlier case from counting in this one.
    t.logs.clear();
    open();
    EXPECT_NE(t.world.find("ui" + std::to_string(c.page)), nullptr);
    EXPECT_NE(t.world.find("ball" + std::to_string(c.page)), nullptr);
    // find passes over inactive objects, so a null result means hidden. 3 - page gives the other
    // page: 2 for 1 and 1 for 2.
    EXPECT_EQ(t.world.find("ui" + std::to_string(3 - c.page)), nullptr);
    EXPECT_EQ(t.logs.contains("SelectedBall"), c.warns);
  }
}

class SkinPanelTest : public test::EconomyTest {
 public:
  void open() {
    // Builds a shop entry whose button starts disabled, so an enabled button later is the entry's
    // own doing. The children are looked up by name, and the BuyAmount child receives the price as
    // its text.
    const auto entry = [](int skin, int price) {
      const std::string n = std::to_string(skin);
      return R"({"name": "Skin)" + n + R"(", "components": [{"type": "Image"}, {"type": "Button",
          "fields": {"interactable": false}}, {"type": "Customize_Ball", "fields": {"materialnumber": )" + n +
             R"(, "BuyAmount": )" + std::to_string(price) + R"(, "insufficientcoinsPanel": {"ref": "poor"}}}],
        "children": [{"name": "Lock"}, {"name": "Icon"}, {"name": "BuyAmount", "components": [{"type": "Text"}]}]})";
    };
    // A skin number is an index into the materials counted from 0: entry 1 applies Blue and entry
    // 2 applies Gold. Red has no entry and shows while nothing is chosen.
    t.load(R"({"objects": [
      {"name": "Ball_Custom", "components": [{"type": "MeshRenderer"}, {"type": "BallSkin", "fields": {
        "materials": ["Red", "Blue", "Gold"], "defalt": "Plain"}}]},
      {"name": "Panel", "components": [{"type": "Customize_UI"}], "children": [)" +
           entry(1, 300) + "," + entry(2, 1000) + "]}," + hidden("poor") + "]}");
    t.step();
  }
  Customize_Ball& entry(int skin) { return t.component<Customize_Ball>("Panel/Skin" + std::to_string(skin)); }
  std::string material() { return t.component<MeshRenderer>("Ball_Custom").material; }
};

TEST_F(SkinPanelTest, BuyingASkinSpendsDiamondsAndAppliesIt) {
  prefs().writeInt(prefkey::Diamond, 500);
  open();
  EXPECT_EQ(label("Panel/Skin1/BuyAmount"), "300");
  EXPECT_EQ(material(), "Red") << "Ball_mat 0 before any choice";
  entry(1).ButtonClicked();
  EXPECT_EQ(diamonds(), 200);
  EXPECT_EQ(prefs().readInt(prefkey::Material(1)), 1);
  EXPECT_EQ(prefs().readInt(prefkey::Ball_mat), 1);
  EXPECT_EQ(material(), "Blue");
  EXPECT_FALSE(entry(1).Lock->activeSelf()) << "an owned entry hides its lock";
  // The button's state is renewed in the frame update, so it needs a step, whereas the material
  // and the lock change within the click.
  t.step();
  EXPECT_TRUE(interactable("Panel/Skin1"));

  // The 200 left after the first purchase do not reach 1000, so the click opens the panel and
  // leaves both wallet and chosen skin alone.
  entry(2).ButtonClicked();
  EXPECT_TRUE(entry(2).insufficientcoinsPanel->activeSelf());
  EXPECT_EQ(diamonds(), 200);
  EXPECT_EQ(prefs().readInt(prefkey::Ball_mat), 1) << "not applied";
  EXPECT_TRUE(Customize_Ball::PanelCustomization);
}

TEST_F(SkinPanelTest, AnOwnedSkinBelowItsPriceAppliesWithoutAMessage) {
  prefs().writeInt(prefkey::Material(2), 1);
  prefs().writeInt(prefkey::Diamond, 5);
  open();
  EXPECT_TRUE(entry(2).buyed);
  // Ownership is decided before the price: 5 diamonds against 1000 would otherwise open the
  // insufficient-coins panel.
  entry(2).ButtonClicked();
  EXPECT_EQ(material(), "Gold");
  EXPECT_EQ(diamonds(), 5);
  EXPECT_FALSE(entry(2).insufficientcoinsPanel->activeSelf());
}

TEST_F(SkinPanelTest, TheDefaultSkinAndAnUnknownSkinShowTheDefaultMaterial) {
  open();
  t.component<BallSkin>("Ball_Custom").defaultSkin();
  // 100 lies outside the three materials but is the stored mark for the default skin, so it gives
  // no warning. 3, the first index past the end, shows the same material and does warn.
  EXPECT_EQ(prefs().readInt(prefkey::Ball_mat), 100);
  open();
  EXPECT_EQ(material(), "Plain") << "on the next start too";
  EXPECT_FALSE(t.logs.contains("outside"));

  prefs().writeInt(prefkey::Ball_mat, 3);
  open();
  EXPECT_EQ(material(), "Plain");
  EXPECT_TRUE(t.logs.contains("\"Ball_mat\" is 3, outside its 3 skins"));
}

TEST_F(SkinPanelTest, TheAdvertTrialOpensAnEntry) {
  open();
  EXPECT_FALSE(interactable("Panel/Skin2"));
  // The trial flag takes effect on the next step and writes no ownership here, so it opens the
  // entry without a purchase.
  entry(2).unlocked = true;
  t.step();
  EXPECT_TRUE(interactable("Panel/Skin2"));
  EXPECT_FALSE(entry(2).Icon->activeSelf());
}

TEST_F(SkinPanelTest, HoldingEAddsDiamondsOnlyInDeveloperMode) {
  ScriptedInput script;
  InputSystem::install(t.world).setSource(&script);
  // The last argument is how many frames the key is held. The steps add up to 1 in open, then 5, 5
  // and 3, so the presses at frames 2, 8 and 14 each fall within the group that follows them.
  script.keyPress(2, Key::E, 3);
  open();
  t.step(5);
  EXPECT_EQ(diamonds(), 0) << "E turns the camera in play";

  DeveloperMode::of(t.world).on = true;
  script.keyPress(8, Key::E, 2);
  t.step(5);
  // Each held frame adds one top-up, so two frames give two.
  EXPECT_EQ(diamonds(), 2 * Customize_UI::kDeveloperTopUp);
  prefs().writeInt(prefkey::Diamond, std::numeric_limits<std::int32_t>::max() - 5);
  script.keyPress(14, Key::E, 1);
  t.step(3);
  EXPECT_EQ(diamonds(), std::numeric_limits<std::int32_t>::max()) << "the wallet saturates";
}

}  // namespace
}  // namespace zq
