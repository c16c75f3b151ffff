/*
 * Compares the stored choice with this object's flag every frame, so a choice changed later also
 * removes the other set.
 */
#include "game/ball/destroyJoystick.h"

#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/flow/PrefKeys.h"

namespace zq {

void destroyJoystick::update() {
  const int choice = world().prefs().readInt(prefkey::InputOpt);
  if ((choice == 1 && isThisJS) || (choice == 2 && !isThisJS)) world().destroy(object());
}

}  // namespace zq
