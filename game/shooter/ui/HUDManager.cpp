/*
 * Mirrors the player's health and held weapon into UI widgets every frame, writing where a value
 * differs. start finds the two interfaces on the player's components and stores a component handle
 * beside each raw pointer; the updates test the handle before they follow the pointer. Health is
 * compared with the last value handled, the weapon's texts and picture with what the widgets hold
 * now. The message panel is driven by calls from outside and the frame update leaves it alone.
 */
#include "game/shooter/ui/HUDManager.h"

#include <charconv>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/shooter/health/IHealth.h"
#include "game/shooter/inventory/IInventory.h"
#include "game/shooter/utility/NumberFormat.h"
#include "game/shooter/weapons/WeaponIdentifier.h"
#include "game/shooter/weapons/WeaponReloadSystem.h"

namespace zq::Strikeframe::UI {
namespace {

void show(const Ref<Text>& label, std::string_view text) {
  if (Text* t = label.get(); t && t->text != text) t->text.assign(text);
}

void showCount(const Ref<Text>& label, int value) {
  char digits[16];
  // The longest int, -2147483648, takes 11 characters, so the buffer cannot run out and the error
  // code needs no check.
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  show(label, std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

/// The first component on `o` that is a T, with the component itself to keep a handle on.
template <class T>
T* findOn(SceneObject& o, Ref<Component>& handle) {
  for (const auto& c : o.components()) {
    if (auto* t = dynamic_cast<T*>(c.get())) {
      // Filled only on a match, so an empty handle also covers the case where the interface was
      // never found and the pointer is null.
      handle = c.get();
      return t;
    }
  }
  return nullptr;
}

}  // namespace

void HUDManager::start() {
  if (SceneObject* p = player.get()) {
    inventory = findOn<IInventory>(*p, inventoryComponent);
    health = findOn<IHealth>(*p, healthComponent);
  }
  // Seeding with the current health makes the first update see no change, so the label and bar
  // keep their initial content until then.
  if (health && healthComponent) lastHealth = health->Health();
}

void HUDManager::update() {
  UpdateHealth();
  UpdateWeapon();
}

void HUDManager::UpdateHealth() {
  if (!healthComponent) return;
  const int now = health->Health();
  if (now == lastHealth) return;
  const int maximum = health->MaxHealth();
  // Without a maximum there is no share to show: read it as none left.
  const double percent = maximum > 0 ? 100.0 / maximum * now : 0.0;
  if (Text* label = healthCount.get()) {
    // Health 50 of 200 gives 25 percent: the label gets the number with a percent sign and the bar
    // the size 0.25. The text is built in a reused member string, which keeps its capacity between
    // changes.
    Utility::formatNumber(percent, "#", scratch);
    scratch.push_back('%');
    if (label->text != scratch) label->text = scratch;
  }
  if (Scrollbar* bar = healthSlider.get()) {
    bar->size = static_cast<float>(percent / 100.0);
    bar->setValueWithoutNotify(bar->value());
  }
  // Recorded even when the label or the bar is missing, so the work is not repeated until health
  // changes again.
  lastHealth = now;
}

void HUDManager::UpdateWeapon() {
  const Transform* held = inventoryComponent ? inventory->GetActiveWeapon() : nullptr;
  if (!held) {
    show(bulletCount, "--");
    show(clipCount, "----");
    show(weaponName, "Hands");
    return;
  }
  const SceneObject& o = held->object();
  // Counts and name come from two separate components, so a weapon lacking the reload system still
  // gets its name and picture.
  if (const auto* reload = o.getComponent<WeaponReloadSystem>()) {
    showCount(bulletCount, reload->BulletCount());
    showCount(clipCount, reload->ClipCount());
  }
  const auto* identifier = o.getComponent<WeaponIdentifier>();
  const Weapon* weapon = identifier ? identifier->GetWeapon() : nullptr;
  if (!weapon) return;
  show(weaponName, weapon->displayName);
  if (Image* image = weaponImage.get(); image && image->sprite != weapon->image) image->sprite = weapon->image;
}

void HUDManager::ShowMessage(const std::string& text) {
  SceneObject* panel = root.get();
  // Without a panel the label is left untouched as well, even if it exists.
  if (!panel) return;
  panel->setActive(true);
  show(message, text);
}

void HUDManager::HideMessage() {
  SceneObject* panel = root.get();
  if (!panel) return;
  panel->setActive(false);
  // Emptied on hiding, so a panel activated by other means does not bring back the old words.
  if (Text* t = message.get()) t->text.clear();
}

void HUDManager::describe(Describer<HUDManager>& d) {
  d.field("player", &HUDManager::player)
      .required()
      .field("healthSlider", &HUDManager::healthSlider)
      .field("healthCount", &HUDManager::healthCount)
      .field("bulletCount", &HUDManager::bulletCount)
      .field("clipCount", &HUDManager::clipCount)
      .field("weaponName", &HUDManager::weaponName)
      .field("weaponImage", &HUDManager::weaponImage)
      .field("root", &HUDManager::root)
      .field("message", &HUDManager::message)
      .operation("ShowMessage", &HUDManager::ShowMessage)
      .operation("HideMessage", &HUDManager::HideMessage);
}

}  // namespace zq::Strikeframe::UI
