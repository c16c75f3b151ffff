// The crosshair's bars by the held weapon's state, and the HUD's health, ammunition and weapon.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "game/shooter/ai/AIHealth.h"
#include "game/shooter/ui/Crosshair.h"
#include "game/shooter/ui/HUDManager.h"
#include "game/shooter/weapons/WeaponReloadSystem.h"
#include "tests/game/shooter/InventoryFixture.h"

namespace zq {
namespace {

// The id is what the crosshair's references point to, and the name is what the test looks objects
// up by; using one string for both keeps them in step. Each bar needs an Image because aiming is
// checked through its enabled state.
std::string bar(const char* id, int x, int y) {
  return std::string(R"({"id": ")") + id + R"(", "name": ")" + id + R"(", "components": [
      {"type": "RectTransform", "fields": {"anchoredPosition": [)" + std::to_string(x) + "," + std::to_string(y) +
         R"(], "sizeDelta": [4, 12]}}, {"type": "Image"}]})";
}

// The text starts out empty, which the health test relies on to see that nothing has been written
// yet.
std::string label(const char* id) {
  return std::string(R"({"id": ")") + id + R"(", "name": ")" + id + R"(", "components": [{"type": "RectTransform"}, {"type": "Text"}]})";
}

// Adds a canvas with crosshair and HUD to the inventory fixture's scene. The lists set here are
// read when the scene is loaded, so changes to them must come before loadHud.
class HudTest : public test::InventoryTest {
 protected:
  HudTest() {
    weaponComponents = nlohmann::json::parse(R"([
      {"type": "WeaponReloadSystem", "fields": {"bulletCount": 25, "maxBulletCount": 30, "clipCount": 20, "maxClipCount": 90}},
      {"type": "WeaponAnimationSystem"}])");
  }

  // Call it once per test: it appends to the fixture's lists, and a second call would add another
  // canvas and another health component. The message panel starts inactive so that showing it can
  // be observed.
  bool loadHud() {
    sceneObjects.push_back(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Hud", "components": [{"type": "RectTransform"},
          {"type": "Crosshair", "fields": {"inventory": {"ref": "player"},
             "up": {"ref": "up"}, "down": {"ref": "down"}, "left": {"ref": "left"}, "right": {"ref": "right"},
             "crosshairParam": [{"state": "Idle", "force": 1, "speed": 1000},
                                {"state": "Walk", "force": 2, "speed": 100}]}},
          {"type": "HUDManager", "fields": {"player": {"ref": "player"}, "healthSlider": {"ref": "healthBar"},
             "healthCount": {"ref": "healthText"}, "bulletCount": {"ref": "bullets"}, "clipCount": {"ref": "reserve"},
             "weaponName": {"ref": "weaponName"}, "weaponImage": {"ref": "weaponImage"},
             "root": {"ref": "messagePanel"}, "message": {"ref": "messageText"}}}],
         "children": [)" + bar("up", 0, 20) + "," + bar("down", 0, -20) + "," + bar("left", -20, 0) + "," +
                           bar("right", 20, 0) + "," + label("healthText") + "," + label("bullets") + "," +
                           label("reserve") + "," + label("weaponName") + "," +
                           R"({"id": "weaponImage", "name": "weaponImage", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
           {"id": "healthBar", "name": "healthBar", "components": [{"type": "RectTransform"}, {"type": "Scrollbar"}]},
           {"id": "messagePanel", "name": "messagePanel", "active": false, "components": [{"type": "RectTransform"}],
            "children": [)" + label("messageText") + "]}]}]}");
    playerComponents.push_back(nlohmann::json{{"type", "AIHealth"}, {"fields", {{"health", 100}, {"maxHealth", 100}}}});
    return load();
  }

  glm::vec2 at(const char* barName) { return t.component<RectTransform>(barName).anchoredPosition; }
  bool shown(const char* barName) { return t.component<Image>(barName).enabled(); }
  std::string text(const char* name) { return t.component<Text>(name).text; }
  Strikeframe::AI::AIHealth& health() { return t.component<Strikeframe::AI::AIHealth>("Player"); }
};

// A state's targets are the bars' starting positions times its force: for Walk, with force 2, the
// up bar goes from 20 to 40 and the left bar from -20 to -40. The list keeps the order of
// crosshairParam, so index 1 is Walk.
TEST_F(HudTest, TheBarsSpreadByStateAndStayOnceThere) {
  ASSERT_TRUE(loadHud());
  frame();
  const auto& vectors = t.component<Strikeframe::UI::Crosshair>("Hud").CrosshairVectorsList();
  ASSERT_EQ(vectors.size(), 2u);
  EXPECT_EQ(vectors[1].up, glm::vec3(0.0f, 40.0f, 0.0f));
  EXPECT_EQ(vectors[1].left, glm::vec3(-40.0f, 0.0f, 0.0f));
  EXPECT_EQ(t.component<Strikeframe::UI::Crosshair>("Hud").LastState(), "Idle");

  // Once the targets of a state are reached, nothing moves the bars again in that state.
  t.component<RectTransform>("up").anchoredPosition = {0.0f, 55.0f};
  frame();
  EXPECT_EQ(at("up"), glm::vec2(0.0f, 55.0f));

  press(Key::W);
  frame();
  // A frame of 0.02 s at speed 100 moves a bar 2 units, so down goes from -20 to -22 and the
  // displaced up bar from 55 to 53.
  EXPECT_NEAR(at("down").y, -22.0f, 1e-3f) << "100 units a second";
  EXPECT_NEAR(at("up").y, 53.0f, 1e-3f) << "straight towards 40";
  t.run(0.3f);
  EXPECT_EQ(at("up"), glm::vec2(0.0f, 40.0f));
  // The up bar needs seven more frames for the 13 units from 53 to 40. In those the right bar goes
  // from 22 to 36 and stops there, short of its own target of 40.
  EXPECT_NEAR(at("right").x, 36.0f, 1e-3f) << "the other bars stop where they are once the up bar is there";
  EXPECT_EQ(t.component<Strikeframe::UI::Crosshair>("Hud").LastState(), "Walk");
}

// Hiding switches the images off and leaves the objects active. In the second half, 0.3 s of
// walking would be enough to bring the up bar to 40, so staying at 20 shows that the state is
// ignored without a weapon.
TEST_F(HudTest, TheBarsHideWhileAimingAndStayPutWithNothingInHand) {
  ASSERT_TRUE(loadHud());
  frame();
  press(Key::Mouse1);
  frame();
  EXPECT_FALSE(shown("up") || shown("down") || shown("left") || shown("right"));
  release(Key::Mouse1);
  frame();
  EXPECT_TRUE(shown("up") && shown("down") && shown("left") && shown("right"));

  inventory().DeactivateAllWeapons();
  press(Key::W);
  t.run(0.3f);
  EXPECT_EQ(at("up"), glm::vec2(0.0f, 20.0f)) << "no weapon, no movement";
}

TEST_F(HudTest, TheHudShowsTheHeldWeaponOrHands) {
  ASSERT_TRUE(loadHud());
  frame();
  EXPECT_EQ(text("bullets"), "25");
  EXPECT_EQ(text("reserve"), "20");
  EXPECT_EQ(text("weaponName"), "The rifle");
  EXPECT_EQ(t.component<Image>("weaponImage").sprite, "rifle_icon");
  // Changed directly on the weapon with no event raised, so the HUD has to pick up the new count
  // on the next frame by itself.
  t.component<Strikeframe::WeaponReloadSystem>("rifle").bulletCount = 24;
  frame();
  EXPECT_EQ(text("bullets"), "24");

  inventory().DeactivateAllWeapons();
  frame();
  EXPECT_EQ(text("bullets"), "--");
  EXPECT_EQ(text("reserve"), "----");
  EXPECT_EQ(text("weaponName"), "Hands");
}

// The display is updated when health changes, so each row must use a different health from the row
// before, starting from 100.
TEST_F(HudTest, HealthShowsFromItsFirstChangeAsAPercentAndABar) {
  ASSERT_TRUE(loadHud());
  frame();
  EXPECT_EQ(text("healthText"), "") << "unchanged health is not shown";
  struct Case {
    int health, maximum;
    const char* shown;
    float bar;
  };
  // Percentages are rounded to the nearest whole number: 1 of 3 gives 33 and 2 of 3 gives 67. Zero
  // leaves the bare percent sign without a digit, and a maximum of 0 must read as empty, not
  // divide.
  for (const Case c : {Case{45, 100, "45%", 0.45f}, Case{0, 100, "%", 0.0f}, Case{1, 3, "33%", 1.0f / 3.0f},
                       Case{2, 3, "67%", 2.0f / 3.0f}, Case{5, 0, "%", 0.0f}}) {
    // Both values are set before the frame runs, so a single update sees the new pair and not a
    // mixture with the previous row.
    health().maxHealth = c.maximum;
    health().health = c.health;
    frame();
    EXPECT_EQ(text("healthText"), c.shown) << c.health << " of " << c.maximum;
    EXPECT_NEAR(t.component<Scrollbar>("healthBar").size, c.bar, 1e-5f) << c.health << " of " << c.maximum;
  }
}

// Both calls take effect at once, with no frame in between. The world's find passes over inactive
// objects, so finding the panel or not tells whether it is shown.
TEST_F(HudTest, MessagesShowAndHideThePanel) {
  ASSERT_TRUE(loadHud());
  auto& hud = t.component<Strikeframe::UI::HUDManager>("Hud");
  hud.ShowMessage("Out of ammunition");
  EXPECT_TRUE(t.world.find("messagePanel"));
  EXPECT_EQ(text("messageText"), "Out of ammunition");
  hud.HideMessage();
  EXPECT_FALSE(t.world.find("messagePanel"));
}

}  // namespace
}  // namespace zq
