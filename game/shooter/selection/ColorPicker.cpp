/*
 * Stores a colour index for the selected gun, then paints the player's gun if the scene has one.
 */
#include "game/shooter/selection/ColorPicker.h"

#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/flow/PrefKeys.h"
#include "game/shooter/levels/GunTags.h"
#include "game/shooter/selection/ColorLoader.h"

namespace zq::Strikeframe {

void ColorPicker::SetColor(int id) {
  PreferenceStore& prefs = world().prefs();
  // The key includes the gun's index, so each gun keeps its own colour.
  prefs.writeInt(prefkey::CarColor(prefs.readInt(prefkey::CarID)), id);
  if (id < 0 || static_cast<std::size_t>(id) >= Colors.size()) return;
  SceneObject* gun = guntag::find(world(), guntag::Player);
  ColorLoader* loader = gun ? gun->getComponentInChildren<ColorLoader>() : nullptr;
  if (loader) loader->setColor(Colors[static_cast<std::size_t>(id)]);
}

}  // namespace zq::Strikeframe
