/*
 * Updates the launch counter and the first-launch defaults at start, then watches for a tap that
 * may reveal the skip button.
 */
#include "game/flow/introScript.h"

#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "game/flow/PrefKeys.h"
#include "game/flow/PrimaryPointer.h"
#include "game/flow/SceneNames.h"
#include "game/flow/Show.h"

namespace zq {

void introScript::start() {
  PreferenceStore& prefs = world().prefs();
  if (prefs.readInt(prefkey::FirstTime) == 0) {
    prefs.writeInt(prefkey::FirstTime, prefkey::FirstTimeOn);
    prefs.writeFloat(prefkey::GameVolume, 1.0f);
  }
  // The first launch stores 1, so the `> 1` test in update fails; the second stores 2 and lets a
  // tap show the button.
  prefs.writeInt(prefkey::GameOpen, prefs.readInt(prefkey::GameOpen) + 1);
}

void introScript::update() {
  PreferenceStore& prefs = world().prefs();
  if (primaryPointerPressed(world()) && prefs.readInt(prefkey::GameOpen) > 1) show(skipButton);
  // 0 means no quality is stored yet; 2 is the value SetHigh writes in firstTimeGraphics.
  if (prefs.readInt(prefkey::GameQuality) == 0) prefs.writeInt(prefkey::GameQuality, 2);
}

void introScript::OnSkipPress() { world().scenes().loadScene(scene::StartMenu); }

void introScript::describe(Describer<introScript>& d) {
  d.field("skipButton", &introScript::skipButton).operation("OnSkipPress", &introScript::OnSkipPress);
}

}  // namespace zq
