/*
 * Stores the chosen graphics quality, shows the fade and leaves for the start menu through a
 * one-second routine.
 */
#include "game/flow/firstTimeGraphics.h"

#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "game/flow/PrefKeys.h"
#include "game/flow/SceneNames.h"
#include "game/flow/Show.h"

namespace zq {

// Written as the screen starts, before a button is pressed, so it is set even if the player leaves
// without choosing.
void firstTimeGraphics::start() { world().prefs().writeInt(prefkey::FirstTimeQuality, prefkey::FirstTimeQualityOn); }

void firstTimeGraphics::choose(int quality) {
  // Comes before the `leaving_` check, so the last press within the second wins.
  world().prefs().writeInt(prefkey::GameQuality, quality);
  show(fade);
  // A second press changes the choice but not when the scene changes.
  if (leaving_) return;
  leaving_ = true;
  startRoutine(openStartMenu());
}

Routine firstTimeGraphics::openStartMenu() {
  co_await waitSeconds(1.0f);
  world().scenes().loadScene(scene::StartMenu);
}

void firstTimeGraphics::describe(Describer<firstTimeGraphics>& d) {
  d.field("fade", &firstTimeGraphics::fade)
      .operation("SetHigh", &firstTimeGraphics::SetHigh)
      .operation("SetLow", &firstTimeGraphics::SetLow);
}

}  // namespace zq
