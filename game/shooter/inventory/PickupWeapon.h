// The player's weapon pickup, checked every physics step: the nearest object tagged "Weapon"
// within `radius` is offered with a hint ("Take " + its name), and Action_1 takes it into the
// inventory and brings it into the hands (even when its group is full and nothing is held, so
// it is stored nowhere). Each Action_1 press is taken once, at the first physics step after
// it: the controller hands the frame's press over with NotePress, so a frame with two steps
// does not take the weapon twice and a frame without a step does not lose the press.
#pragma once

#include <string>
#include <vector>

#include "engine/core/RecordCodec.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace zq {
class Collider;
}  // namespace zq

namespace zq::Strikeframe {

class PlayerInventory;
class WeaponIdentifier;

struct PickupWeapon {
  float radius = 0.0f;  // pickup range around the player (m)
  bool destroyOnPickUp = false;
  Ref<SceneObject> panel;  // the hint panel
  std::string prefixMessage;
  Ref<Text> textMessage;  // the hint text

  Ref<SceneObject> player;
  Ref<PlayerInventory> inventory;
  float lastDistance = 0.0f;    // distance to the weapon on offer
  Ref<WeaponIdentifier> weaponID;  // the weapon on offer

  void Init(SceneObject& player, PlayerInventory* inventory);
  /// Every frame: remembers an Action_1 press for the next physics step.
  void NotePress();
  /// Every physics step: offer the nearest weapon, take it on a press.
  void Handler();

  static void describeRecord(RecordDescriber<PickupWeapon>& d) {
    d.field("radius", &PickupWeapon::radius)
        .field("destroyOnPickUp", &PickupWeapon::destroyOnPickUp)
        .field("panel", &PickupWeapon::panel)
        .field("prefixMessage", &PickupWeapon::prefixMessage)
        .field("textMessage", &PickupWeapon::textMessage);
  }

 private:
  void ShowHint(const std::string& name);
  void HideHint();

  bool pressPending = false;
  std::vector<Collider*> nearby;
};

}  // namespace zq::Strikeframe
