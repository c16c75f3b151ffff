// The gun selection panel before a target level. The 18 guns form one list (0-13 the plain
// guns and the sniper, 14-17 the special guns, which have a section of their own): next and
// previous step through it and show each gun on the showroom point with its price, name and
// lock state; buy pays from the coin wallet; play spawns the gun's player at the level's start.
//
// Each spawn, preview or play, first takes every gun out of play (GunPreview), so previews
// never pile up and a running level carries exactly one gun-tagged player. A gun owned is not
// sold again.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/ParticleEffect.h"
#include "game/services/PopUpScript.h"
#include "game/shooter/selection/GunPanel.h"

namespace zq::Strikeframe {

class VehicleSelect : public GunPanel {
 public:
  /// Not used.
  std::vector<int> customValues;
  // Not used.
  Ref<SceneObject> SplNextButton;
  Ref<SceneObject> SplBuyBtn;
  Ref<SceneObject> SplLock;
  /// Played when a preview is spawned.
  Ref<ParticleEffect> Enchant;
  /// Not used.
  std::string levelName = "Day_Scene";
  /// Element 0: the plain guns' buttons; element 1: the special guns'.
  std::vector<Ref<SceneObject>> PrevBtn;
  std::vector<Ref<SceneObject>> NextBtn;
  /// The special-gun section is open.
  bool specialGunIsActive = false;
  Ref<PopUpScript> _popRef;

  /// Unlocking every plain gun, respectively every special gun, has been granted.
  static bool isGunUnlocked;
  static bool isSplGunUnlocked;

  static constexpr float kPlayDelay = 0.01f;

  void awake() override;
  void start() override;

  void GunCall() { showLockState(); }
  void NextCar();
  void PrevCar();
  void SpecialNextGuns();
  /// Play: gun 0, or gun 14 with the special section open.
  void InstaWeapons();
  void SpecialInstaWeapons();
  void DelayCreate() { spawnIntoLevel(); }
  void SplGunSelect();
  void NormalGunSelect() { specialGunIsActive = false; }
  void SelectCar();
  void BuyCar();
  /// The buy button: buys the gun on show when the wallet holds its price, otherwise opens the shop.
  void BuyOrShop();
  void DestroyWeapons() override;
  void UnlockingGuns();
  void Gun_Key() { isGunUnlocked = true; }
  void SplGun_Key() { isSplGunUnlocked = true; }
  void UnlockingGuns1();
  void UnlockingSplGuns1();
  void EnableMultiTouch();

  static void describe(Describer<VehicleSelect>& d);

 private:
  void previousButton(int section, bool shown);
  void nextButton(int section, bool shown);
  /// Writes `gun` under "CarID", takes the gun on show away and reads ID back.
  void setCarId(int gun);
  void playEnchant();
  /// Stepping takes one finger at a time; EnableMultiTouch gives the others back.
  void setMultiTouch(bool on);
  PopUpScript* popups() const;
};

}  // namespace zq::Strikeframe
