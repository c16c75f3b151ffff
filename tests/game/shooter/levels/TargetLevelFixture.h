// A target level for tests: a gun player (an object carrying the gun's tag, or none), skull
// targets under a TargetCount, the win sequence with its finished panel, a countdown with its
// failed panel, and the game manager. The scene is JSON that a test may patch before loading.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/GameSetup.h"
#include "game/flow/PrefKeys.h"
#include "game/shooter/levels/Destructable.h"
#include "game/shooter/levels/ScoreScript.h"
#include "game/shooter/levels/TargetCount.h"
#include "game/shooter/levels/Timer.h"
#include "game/shooter/levels/WinLevel.h"
#include "tests/support/SceneJson.h"
#include "tests/support/TestWorld.h"

namespace zq::test {

class TargetLevelTest : public ::testing::Test, protected SceneJson {
 protected:
  TargetLevelTest() : setup(t.world) {
    Strikeframe::ScoreScript::scoreValue = 0;
    Strikeframe::TargetCount::i = 0;
    Strikeframe::Destructable::TC1 = 0;
    Strikeframe::Destructable::TC2 = 0;
    Strikeframe::Destructable::TC3 = false;
  }

  static json hidden(const std::string& name) { return {{"id", name}, {"name", name}, {"active", false}}; }

  /// The skull `n`: `skullHealth`, 5 per hit from the plain gun, the four special effects and
  /// the plain guns' two.
  json skull(int n) const {
    const std::string name = "Skull" + std::to_string(n);
    json skull = object(name, {{{"type", "Destructable"},
                                {"fields",
                                 {{"Enemyhealth", skullHealth}, {"maxHealth", skullHealth}, {"deductHealth", 5},
                                  {"targetCount", ref("Counter")}, {"_skullDestroyed", ref(name + "Visual")},
                                  {"healthBarUI", ref(name + "Bar")}, {"EnemyShield", ref(name + "Shield")},
                                  {"SkullBlastEffect", ref(name + "Blast")}, {"skullEffect", "SkullFx"},
                                  {"_specialEffect", "SpecialFx"}, {"SG1_Effect", "SG1Fx"}, {"SG2_Effect", "SG2Fx"},
                                  {"SG3_Effect", "SG3Fx"}, {"SG4_Effect", "SG4Fx"}}}}});
    skull["children"] = {hidden(name + "Bar"), hidden(name + "Shield"), hidden(name + "Blast")};
    return json::array({skull, object(name + "Visual")});
  }

  /// A level of `targets` skulls paying `coinsPerTarget`, with `seconds` on the clock.
  json level(const std::string& gunTag, int targets = 1, int coinsPerTarget = 10, float seconds = 100.0f) {
    json templates = json::array();
    for (const char* fx : {"SkullFx", "SpecialFx", "SG1Fx", "SG2Fx", "SG3Fx", "SG4Fx"}) {
      templates.push_back({{"name", fx}, {"object", {{"name", fx}}}});
    }
    json objects = json::array();
    if (!gunTag.empty()) objects.push_back({{"name", "Gun"}, {"tag", gunTag}});
    objects.push_back(object("Manager", {{{"type", "GameManager"}}}));
    for (const char* name : {"Targets", "TotalTargets", "CoinText", "TotTarg", "TotCoin", "TimerLabel"}) {
      objects.push_back(label(name));
    }
    objects.push_back(object("Counter", {{{"type", "TargetCount"},
                                          {"fields",
                                           {{"totalTargetValue", targets}, {"tar_Coins", coinsPerTarget},
                                            {"Tot_Targ", ref("TotTarg")}, {"Tot_Coin", ref("TotCoin")},
                                            {"Reward_CoinPanel", ref("RewardPanel")}, {"completedLevel", ref("Win")}}}}}));
    objects.push_back(hidden("RewardPanel"));
    objects.push_back(object("Win", {{{"type", "WinLevel"}, {"fields", {{"LevelFinish", ref("FinishedPanel")}}}}}));
    objects.push_back(object("FinishedPanel"));  // shown in the scene: the win sequence hides it at start
    objects.push_back(object("Clock", {{{"type", "Timer"},
                                        {"fields",
                                         {{"timecount", seconds}, {"timerLabel", ref("TimerLabel")},
                                          {"lvlFinish", ref("FailedPanel")}}}}}));
    objects.push_back(hidden("FailedPanel"));
    for (int n = 0; n < targets; ++n) {
      for (json& o : skull(n)) objects.push_back(std::move(o));
    }
    return {{"templates", templates}, {"objects", objects}};
  }

  /// The fields of the first component on the object `name` of `scene`.
  static json& fieldsOf(json& scene, const std::string& name) {
    for (json& o : scene["objects"]) {
      if (o.value("name", "") == name) return o["components"][0]["fields"];
    }
    ADD_FAILURE() << "no object " << name;
    static json none;
    return none;
  }

  void load(const json& scene) {
    t.load(scene.dump());
    t.step();
  }

  PreferenceStore& prefs() { return t.world.prefs(); }
  int coins() { return prefs().readInt(prefkey::Coins); }
  Strikeframe::Destructable& skullAt(int n) { return t.component<Strikeframe::Destructable>("Skull" + std::to_string(n)); }
  Strikeframe::TargetCount& counter() { return t.component<Strikeframe::TargetCount>("Counter"); }
  Strikeframe::Timer& clock() { return t.component<Strikeframe::Timer>("Clock"); }
  std::string text(const std::string& name) { return t.component<Text>(name).text; }
  bool shown(const std::string& name) { return t.world.find(name) != nullptr; }
  /// Takes skull `n` down to no health; it goes on its next frame.
  void kill(int n) { skullAt(n).Enemyhealth = 0.0f; }

  float skullHealth = 100.0f;
  TestWorld t;
  GameSetup setup;
};

}  // namespace zq::test
