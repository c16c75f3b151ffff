#include "game/ball/invertControlSetting.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "game/flow/PrefKeys.h"
#include "game/flow/SceneNames.h"
#include "game/flow/Show.h"

namespace zq {

void invertControlSetting::start() {
  a = 0.0f;
  startCounting = false;
}

void invertControlSetting::update() {
  const InputState* input = world().service<InputState>();
  if (input && input->keyDown(Key::Escape)) GoBack();
}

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

void invertControlSetting::leave() {
  world().prefs().writeString(prefkey::SceneToLoad, scene::StartMenu);
  startCounting = true;
  show(fade);
  if (AudioSource* sound = object().getComponent<AudioSource>()) sound->play();
}

void invertControlSetting::change() { world().scenes().loadScene(world().prefs().readString(prefkey::SceneToLoad)); }

void invertControlSetting::describe(Describer<invertControlSetting>& d) {
  describeCounter(d);
  d.field("startCounting", &invertControlSetting::startCounting)
      .field("fade", &invertControlSetting::fade)
      .operation("InvertControls", &invertControlSetting::InvertControls)
      .operation("GoBack", &invertControlSetting::GoBack)
      .operation("SetGraphicsToLow", &invertControlSetting::SetGraphicsToLow)
      .operation("SetGraphicsToHigh", &invertControlSetting::SetGraphicsToHigh);
}

}  // namespace zq
