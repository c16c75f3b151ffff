// What the three gun panels (the selection before a level, the special-gun tab and the garage
// showroom) have in common: a list of gun templates with prices and names, the gun on show at
// the showroom point, its lock state and price, the purchase from the coin wallet, the shop
// link, the customize menu, and the spawn of the played gun at the level's start.
#pragma once

#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/shooter/selection/GunShowroom.h"
#include "game/shooter/selection/T_Money.h"

namespace zq::Strikeframe {

class GunPanel : public Component {
 public:
  /// The guns' player templates, by list index.
  std::vector<TemplateRef> vehicles;
  /// The showroom point previews stand on.
  Ref<SceneObject> point;
  /// Each gun's price and display name.
  std::vector<int> Values;
  std::vector<std::string> gunNames;
  Ref<SceneObject> Lock;
  Ref<SceneObject> Unlock;
  Ref<SceneObject> Buy;
  /// The continue button, shown for an owned gun.
  Ref<SceneObject> NextButton;
  Ref<SceneObject> Shop;
  /// Shown while a scene loads in the background.
  Ref<SceneObject> Loading;
  /// The gun on show, by list index.
  int ID = 0;
  /// Shows the price.
  Ref<Text> vehiclePriceText;
  /// Shows the gun's name.
  Ref<Text> gunPriceText;
  /// The coin wallet, found by type at start.
  Ref<T_Money> tMoney;
  Ref<SceneObject> mainMenu;
  Ref<SceneObject> customizeMenu;
  Ref<SceneObject> selectButtons;
  /// Where play puts the gun's player: the level's start.
  glm::vec3 startPosition{2391.7f, -74.076f, 833.8f};
  /// Raised once the played gun's player is in the level (the level starts then).
  EventList GunSpawned;

  static constexpr const char* kShopScene = "Shop";

  void start() override;

  /// Loads the shop scene behind the loading cover.
  void buyFromShop();
  void OpenCustomizeMenu();
  void GoToCustomize(SceneObject* target);
  virtual void DestroyWeapons();

  /// The showroom's gun (or the played one), null when none.
  SceneObject* preview() const { return preview_.shown(); }

 protected:
  /// The gun-list index of list entry `entry`: the index its ownership mark ("Car" + index) has.
  virtual int gunIndex(int entry) const { return entry; }
  bool owned() const;
  const std::string& name(int entry) const { return gunlist::nameAt(gunNames, entry); }
  int price(int entry) const { return gunlist::valueAt(Values, entry); }
  void showLockState() { Strikeframe::showLockState(owned(), Lock, Unlock, Buy, NextButton); }
  void showPriceAndName();
  /// Shows entry ID on the showroom point.
  void spawnPreview();
  /// Puts entry ID into the level at its start, facing as the showroom point does.
  void spawnIntoLevel();
  /// Buys entry ID; false when it is owned or the wallet holds too little.
  bool buy();
  /// Steps ID by `delta` within the list (no wrap).
  void step(int delta);

  template <class T>
  static void describePanel(Describer<T>& d) {
    d.template field<std::vector<TemplateRef>>("vehicles", &T::vehicles)
        .template field<Ref<SceneObject>>("point", &T::point)
        .template field<std::vector<int>>("Values", &T::Values)
        .template field<std::vector<std::string>>("gunNames", &T::gunNames)
        .template field<Ref<SceneObject>>("Lock", &T::Lock)
        .template field<Ref<SceneObject>>("Unlock", &T::Unlock)
        .template field<Ref<SceneObject>>("Buy", &T::Buy)
        .template field<Ref<SceneObject>>("NextButton", &T::NextButton)
        .template field<Ref<SceneObject>>("Shop", &T::Shop)
        .template field<Ref<SceneObject>>("Loading", &T::Loading)
        .template field<int>("ID", &T::ID)
        .template field<Ref<Text>>("vehiclePriceText", &T::vehiclePriceText)
        .template field<Ref<Text>>("gunPriceText", &T::gunPriceText)
        .template field<Ref<SceneObject>>("mainMenu", &T::mainMenu)
        .template field<Ref<SceneObject>>("customizeMenu", &T::customizeMenu)
        .template field<Ref<SceneObject>>("selectButtons", &T::selectButtons)
        .template field<glm::vec3>("startPosition", &T::startPosition)
        .template field<EventList>("GunSpawned", &T::GunSpawned)
        .operation("buyFromShop", &T::buyFromShop)
        .operation("OpenCustomizeMenu", &T::OpenCustomizeMenu)
        .operation("GoToCustomize", &T::GoToCustomize)
        .operation("DestroyWeapons", &T::DestroyWeapons);
  }

  GunPreview preview_;
};

}  // namespace zq::Strikeframe
