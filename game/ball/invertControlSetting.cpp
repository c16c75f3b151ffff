/*
 * Writes the pressed setting to the preferences, then starts the fade to the start menu. The
 * buttons and the Escape key all end in leave(), the one place that names the destination. Writing
 * comes before leaving, so a press during a running fade is still stored.
 */
#include "game/ball/invertControlSetting.h"

#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/flow/PrefKeys.h"
#include "game/flow/SceneNames.h"

namespace zq {

void invertControlSetting::update() {
  const InputState* input = world().service<InputState>();
  if (input && input->keyDown(Key::Escape)) GoBack();
}

// Flips the stored value between 0 and InvertTheControlsOn, so two presses within one fade put it
// back where it began.
void invertControlSetting::InvertControls() {
  PreferenceStore& prefs = world().prefs();
  const int inverted = prefs.readInt(prefkey::InvertTheControls);
  // Only the two values this screen writes are switched; anything else stays as it is.
  if (inverted == prefkey::InvertTheControlsOn) {
    prefs.writeInt(prefkey::InvertTheControls, 0);
  } else if (inverted == 0) {
    prefs.writeInt(prefkey::InvertTheControls, prefkey::InvertTheControlsOn);
  }
  leave();
}

void invertControlSetting::SetGraphicsToLow() {
  world().prefs().writeInt(prefkey::GameQuality, 1);
  leave();
}

void invertControlSetting::SetGraphicsToHigh() {
  world().prefs().writeInt(prefkey::GameQuality, 2);
  leave();
}

void invertControlSetting::leave() { leaveFor(scene::StartMenu); }

void invertControlSetting::describe(Describer<invertControlSetting>& d) {
  // Adds the inherited fade part, so this type's description covers the base class too.
  describeFade(d);
  d.operation("InvertControls", &invertControlSetting::InvertControls)
      .operation("GoBack", &invertControlSetting::GoBack)
      .operation("SetGraphicsToLow", &invertControlSetting::SetGraphicsToLow)
      .operation("SetGraphicsToHigh", &invertControlSetting::SetGraphicsToHigh);
}

}  // namespace zq
