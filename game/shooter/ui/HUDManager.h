// The shooter's HUD: the player's health as a percentage and a bar, the held weapon's magazine
// and reserve counts, its name and picture ("--", "----" and "Hands" with nothing in hand), and
// a message panel other components and buttons fill (ShowMessage, HideMessage).
//
// Health is read through IHealth on the player's object and shown from its first change on.
// Every label is written only when its text changes, so a steady frame allocates nothing.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace zq {
class Image;
class Scrollbar;
class Text;
}  // namespace zq

namespace zq::Strikeframe {
class IHealth;
class IInventory;
}  // namespace zq::Strikeframe

namespace zq::Strikeframe::UI {

class HUDManager : public Component {
 public:
  Ref<SceneObject> player;  // the player's root object: its inventory and health
  Ref<Scrollbar> healthSlider;
  Ref<Text> healthCount;
  Ref<Text> bulletCount;
  Ref<Text> clipCount;
  Ref<Text> weaponName;
  Ref<Image> weaponImage;
  Ref<SceneObject> root;  // the message panel
  Ref<Text> message;

  void ShowMessage(const std::string& text);
  void HideMessage();

  void start() override;
  void update() override;

  static void describe(Describer<HUDManager>& d);

 private:
  void UpdateHealth();
  void UpdateWeapon();

  int lastHealth = 0;
  IInventory* inventory = nullptr;  // on `player`, which outlives the HUD it carries
  IHealth* health = nullptr;
  Ref<Component> inventoryComponent;
  Ref<Component> healthComponent;
  std::string scratch;
};

}  // namespace zq::Strikeframe::UI
