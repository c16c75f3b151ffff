/*
 * Supplies the list lookups, ownership marks, purchase and preview handling behind the gun panels.
 * Ownership lives only in the preference store: buying writes a mark there and the lock widgets
 * are set from reading it back. The lookups accept any index and return null, 0 or an empty name
 * outside the list, so callers can pass a saved index unchecked. A preview is cleared before the
 * next is spawned, and its parts are disabled afterwards by a separate call.
 */
#include "game/shooter/selection/GunShowroom.h"

#include <vector>

#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/economy/Labels.h"
#include "game/flow/PrefKeys.h"
#include "game/flow/Show.h"
#include "game/shooter/levels/GunTags.h"
#include "game/shooter/player/FPController.h"
#include "game/shooter/weapons/WeaponAttackSystem.h"
#include "game/shooter/selection/T_Money.h"

namespace zq::Strikeframe {

namespace gunlist {

bool owned(const PreferenceStore& prefs, int gun) { return prefs.readInt(prefkey::Car(gun)) == prefkey::CarOn; }

void writeFirstRunDefaults(PreferenceStore& prefs) {
  // Later runs stop here, so the defaults are written once per save.
  if (prefs.readInt(prefkey::FirstRun) == prefkey::FirstRunOn) return;
  prefs.writeInt(prefkey::Car0, prefkey::CarOn);
  prefs.writeInt(prefkey::FirstRun, prefkey::FirstRunOn);
}

const TemplateRef* entry(const std::vector<TemplateRef>& list, int index) {
  // The slot is read only after both range tests pass; an unset template counts as missing.
  if (index < 0 || static_cast<std::size_t>(index) >= list.size() || !list[static_cast<std::size_t>(index)]) {
    return nullptr;
  }
  return &list[static_cast<std::size_t>(index)];
}

int valueAt(const std::vector<int>& list, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)] : 0;
}

const std::string& nameAt(const std::vector<std::string>& list, int index) {
  // Static, because the function returns a reference that must outlive the call.
  static const std::string none;
  return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)] : none;
}

}  // namespace gunlist

void showLockState(bool owned, const Ref<SceneObject>& lock, const Ref<SceneObject>& unlock,
                   const Ref<SceneObject>& buy, const Ref<SceneObject>& next) {
  setShown(lock, !owned);
  setShown(unlock, owned);
  setShown(buy, !owned);
  setShown(next, owned);
}

void showPrice(Text* label, int price) { Labels::showNumber(label, price, "", " $"); }

void showText(Text* label, const std::string& text) { Labels::show(label, text); }

bool buyGun(World& world, T_Money* wallet, int gun, int price) {
  PreferenceStore& prefs = world.prefs();
  // The exact amount is enough: 500 coins buy a gun priced 500. All refusals come before the first
  // write, so a failed purchase changes nothing.
  if (!wallet || gunlist::owned(prefs, gun) || wallet->totalMoney < price) return false;
  prefs.writeInt(prefkey::Car(gun), prefkey::CarOn);
  wallet->spend(price);
  return true;
}

SceneObject* GunPreview::spawn(World& world, const TemplateRef* gun, const glm::vec3& position,
                               const glm::quat& rotation) {
  // Runs before the null check, so choosing an empty entry still removes the previous gun.
  clear(world);
  if (!gun) return nullptr;
  SceneObject* spawned = world.instantiate(*gun->target, position, rotation);
  shown_ = spawned;
  return spawned;
}

namespace {

template <class T>
void disableAll(SceneObject& root) {
  // Gathers every match under the root, since a gun may hold several components of one type.
  std::vector<T*> found;
  root.getComponentsInChildren<T>(found, true);
  for (T* c : found) c->setEnabled(false);
}

}  // namespace

void keepStill(SceneObject& preview) {
  disableAll<FPController>(preview);
  disableAll<WeaponAttackSystem>(preview);
  disableAll<Camera>(preview);
  disableAll<Canvas>(preview);
}

void GunPreview::clear(World& world) {
  // The tracked gun is removed through its own reference, so it goes even without a gun tag; the
  // sweep below takes the tagged ones.
  guntag::remove(world, shown_.get());
  shown_.reset();
  guntag::removeAll(world);
}

}  // namespace zq::Strikeframe
