// A gun selection scene for tests: the 18 gun templates ("Gun<n>", each a player carrying its
// gun's tag), prices rising by 100 a gun with gun 3 at 500, the coin wallet on "Coins", the
// panel's lock-state widgets and buttons, a popup kit with the notices, and a showroom point.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/popups/PopupKit.h"
#include "game/GameSetup.h"
#include "game/flow/PrefKeys.h"
#include "game/shooter/levels/GunTags.h"
#include "tests/support/SceneJson.h"
#include "tests/support/TestWorld.h"

namespace zq::test {

class GunSelectionTest : public ::testing::Test, protected SceneJson {
 protected:
  GunSelectionTest() : setup(t.world) {
    for (const char* scene : {"Shop", "Day_Scene"}) {
      t.world.scenes().addSceneText(scene, R"({"objects": [{"name": "Root"}]})");
    }
  }

  /// The tag gun `n` carries.
  static std::string tagOf(int n) {
    if (n < 10) return std::string(Strikeframe::guntag::kPlain[static_cast<std::size_t>(n)]);
    if (n < 14) return "Snipers";
    return std::string(Strikeframe::guntag::kSpecial[static_cast<std::size_t>(n - 14)]);
  }
  static int priceOf(int n) { return n == 3 ? 500 : n * 100; }


  /// The panel's shared fields over guns `first`..`last` of the list.
  static json panelFields(int first = 0, int last = 17) {
    json vehicles = json::array(), values = json::array(), names = json::array();
    for (int n = first; n <= last; ++n) {
      vehicles.push_back("Gun" + std::to_string(n));
      values.push_back(priceOf(n));
      names.push_back("Gun " + std::to_string(n));
    }
    return {{"vehicles", vehicles},           {"Values", values},
            {"gunNames", names},              {"point", ref("Showroom")},
            {"Lock", ref("Lock")},            {"Unlock", ref("Unlock")},
            {"Buy", ref("Buy")},              {"NextButton", ref("Continue")},
            {"Shop", ref("ShopLink")},        {"Loading", ref("Loading")},
            {"vehiclePriceText", ref("Price")}, {"gunPriceText", ref("Name")},
            {"startPosition", {10, 0, 20}}};
  }

  /// A scene with the wallet (starting at `walletStart` in the scene), the widgets, the popup
  /// kit and `panels` (objects).
  json scene(const json& panels, int walletStart = 0) {
    json templates = json::array();
    for (int n = 0; n < 18; ++n) {
      templates.push_back({{"name", "Gun" + std::to_string(n)},
                           {"object", {{"name", "Gun" + std::to_string(n)}, {"tag", tagOf(n)}}}});
    }
    for (const char* popup : {"Welcome", "GetNewGun"}) {
      templates.push_back({{"name", popup}, {"object", {{"name", popup}, {"components", {{{"type", "Popup"}}}}}}});
    }
    json objects = {object("Popups", {{{"type", "Canvas"}},
                                       {{"type", "PopupKit"}, {"fields", {{"popups", {"Welcome", "GetNewGun"}}}}},
                                       {{"type", "PopUpScript"}}}),
                    object("Wallet", {{{"type", "T_Money"},
                                       {"fields", {{"totalMoney", walletStart}, {"totalMoneyText", ref("WalletLabel")}}}}}),
                    label("WalletLabel"), label("Price"), label("Name"),
                    {{"id", "Showroom"}, {"name", "Showroom"}, {"position", {1, 2, 3}}}};
    for (const char* widget : {"Lock", "Unlock", "Buy", "Continue", "ShopLink", "Loading", "PrevPlain", "NextPlain",
                               "PrevSpecial", "NextSpecial"}) {
      objects.push_back(object(widget));
    }
    for (const json& p : panels) objects.push_back(p);
    return {{"templates", templates}, {"objects", objects}};
  }

  void load(const json& s) {
    t.load(s.dump());
    t.step();
  }

  PreferenceStore& prefs() { return t.world.prefs(); }
  bool shown(const std::string& name) { return t.world.find(name) != nullptr; }
  std::string text(const std::string& name) { return t.component<Text>(name).text; }
  int popupShows(const std::string& name) {
    auto& shownCounts = PopupHistory::of(t.world).shown;
    auto it = shownCounts.find(name);
    return it == shownCounts.end() ? 0 : it->second;
  }
  /// Every active gun-tagged object.
  std::vector<SceneObject*> guns() {
    std::vector<SceneObject*> out;
    for (auto tag : Strikeframe::guntag::kAll) {
      for (SceneObject* o : t.world.findAllWithTag(tag)) out.push_back(o);
    }
    return out;
  }
  /// The one gun in play (the test fails when there are none or several).
  SceneObject* onlyGun() {
    const std::vector<SceneObject*> all = guns();
    EXPECT_EQ(all.size(), 1u);
    return all.empty() ? nullptr : all.front();
  }

  TestWorld t;
  GameSetup setup;
};

}  // namespace zq::test
