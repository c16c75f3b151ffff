// A target level's pause: the pause button and losing focus stop the clock and show the popup
// "Pause"; closing the popup lets the level run on at full speed.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/popups/Popup.h"
#include "engine/ui/popups/PopupKit.h"
#include "game/flow/GameManager.h"
#include "game/shooter/levels/LevelPause.h"
#include "tests/game/shooter/levels/TargetLevelFixture.h"

namespace zq {
namespace {

using Strikeframe::LevelPause;

// Runs a target level with a pause popup added and checks the clock on both sides of a pause.
// open() patches the fixture's scene JSON before loading it, adding the popup, its kit and
// LevelPause on the manager object. The test then takes the same path twice, once for the pause
// button and once for lost focus: pause, watch the clock stand, hide the popup, watch the clock
// run.
class LevelPauseTest : public test::TargetLevelTest {
 protected:
  void open() {
    json s = level("Player2");
    // The template's name is the one the kit lists below and popup() asks for, so the three have
    // to agree.
    s["templates"].push_back({{"name", "Pause"}, {"object", {{"name", "Pause"}, {"components", {{{"type", "Popup"}}}}}}});
    s["objects"].push_back(object("Popups", {{{"type", "Canvas"}},
                                             {{"type", "PopupKit"}, {"fields", {{"popups", {"Pause"}}}}},
                                             {{"type", "PopUpScript"}}}));
    for (json& o : s["objects"]) {
      if (o["name"] == "Manager") o["components"].push_back({{"type", "LevelPause"}});
    }
    load(s);
  }
  bool pause1() { return GameManager::Ginstance->Pause1; }
  Popup* popup() { return PopupKit::of(t.world)->get("Pause"); }
};

TEST_F(LevelPauseTest, PauseAndFocusLossHoldTheClockUntilThePopupCloses) {
  for (const bool byFocus : {false, true}) {
    SCOPED_TRACE(byFocus ? "focus lost" : "pause button");
    open();
    t.step(5);
    if (byFocus) {
      t.world.sendAppFocus(false);
    } else {
      t.component<LevelPause>("Manager").PauseLevel();
    }
    t.step(2);
    // Read two frames into the pause, so the twenty frames that follow are measured against a
    // clock that already stands.
    const float left = clock().timecount;
    t.step(20);
    EXPECT_TRUE(pause1());
    EXPECT_TRUE(popup()->visible());
    EXPECT_FLOAT_EQ(clock().timecount, left) << "the clock stands";
    EXPECT_FLOAT_EQ(t.world.time().timeScale(), 0.0f);

    popup()->hide(true);
    t.step(2);
    EXPECT_FALSE(pause1());
    EXPECT_FLOAT_EQ(t.world.time().timeScale(), 1.0f);
    t.step(10);
    EXPECT_LT(clock().timecount, left) << "the clock runs again";
  }
}

}  // namespace
}  // namespace zq
