/*
 * Implements the behaviour shared by the gun panels around one index, ID, which selects the
 * template, price, name and ownership mark. Derived panels call start first, since it finds the
 * wallet that buying needs and frees the cursor. Showroom and level spawns go through the same
 * preview holder, so each replaces the gun before it.
 */
#include "game/shooter/selection/GunPanel.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/scene/SceneManager.h"
#include "game/flow/Show.h"

namespace zq::Strikeframe {

void GunPanel::start() {
  tMoney = world().findObjectOfType<T_Money>();
  // A gun's look may have held the cursor in the scene before: the panel is worked by pointer.
  if (InputState* input = world().service<InputState>()) {
    input->setCursorLockMode(CursorLockMode::None);
    input->setCursorVisible(true);
  }
}

bool GunPanel::owned() const { return gunlist::owned(world().prefs(), gunIndex(ID)); }

void GunPanel::buyFromShop() {
  show(Loading);
  world().scenes().loadSceneAsync(kShopScene);
}

void GunPanel::OpenCustomizeMenu() {
  if (!owned()) return;
  hide(mainMenu);
  show(customizeMenu);
  hide(selectButtons);
}

void GunPanel::GoToCustomize(SceneObject* target) {
  // Hides the target for an owned gun; otherwise leaves it alone.
  if (owned()) setShown(target, false);
}

void GunPanel::DestroyWeapons() { preview_.clear(world()); }

void GunPanel::showPriceAndName() {
  showPrice(vehiclePriceText.get(), price(ID));
  showText(gunPriceText.get(), name(ID));
}

void GunPanel::spawnPreview() {
  const Transform& where = point ? point->transform() : transform();
  if (SceneObject* shown = preview_.spawn(world(), gunlist::entry(vehicles, ID), where.position(), where.rotation())) {
    // Only the showroom copy is disabled; spawnIntoLevel skips this so the gun can be played.
    keepStill(*shown);
  }
}

void GunPanel::spawnIntoLevel() {
  const glm::quat rotation = point ? point->transform().rotation() : transform().rotation();
  // The event is raised only if a gun was really spawned, so an empty entry starts nothing.
  if (preview_.spawn(world(), gunlist::entry(vehicles, ID), startPosition, rotation)) GunSpawned.invoke();
}

bool GunPanel::buy() { return buyGun(world(), tMoney.get(), gunIndex(ID), price(ID)); }

void GunPanel::step(int delta) {
  // The size is cast before subtracting, so an empty list gives -1, raised to 0 to keep the
  // clamp's bounds in order.
  const int last = std::max(0, static_cast<int>(vehicles.size()) - 1);
  ID = std::clamp(ID + delta, 0, last);
}

}  // namespace zq::Strikeframe
