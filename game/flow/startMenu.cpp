/*
 * Handles the start menu's buttons and back key, and lowers the music while the inherited fade
 * counter runs. A button calls `leaveFor`, which starts the counter; the base class then opens the
 * stored scene.
 */
#include "game/flow/startMenu.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/input/InputState.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/flow/PrefKeys.h"
#include "game/flow/SceneNames.h"

namespace zq {

void startMenu::update() {
  const InputState* input = world().service<InputState>();
  if (input && input->keyDown(Key::Escape)) QuitGame();
}

void startMenu::physicsStep() {
  // Same condition as the base step, so the music drops only on steps that count: 0.02 each, about
  // 1.0 over the whole fade.
  if (startCounting && !changeRequested()) {
    if (SceneObject* music = bGMusic.get()) {
      if (AudioSource* source = music->getComponent<AudioSource>()) source->volume -= kMusicFade;
    }
  }
  // This override replaces the base step, so without this call the counter would stand still and
  // the scene would never change.
  TimedSceneChange::physicsStep();
}

void startMenu::LoadLevelSelector() {
  const int completed = world().prefs().readInt(prefkey::TutorialCompleted);
  if (completed == 0) leaveFor(scene::LoadTutorial);
  // A stored value that is neither 0 nor the completed mark starts no fade.
  if (completed == prefkey::TutorialCompletedOn) leaveFor(scene::LevelSelector);
}

void startMenu::LoadSettings() { leaveFor(scene::Settings); }

void startMenu::QuitGame() { Device::of(world()).quit(); }

void startMenu::describe(Describer<startMenu>& d) {
  describeFade(d);
  d.field("bGMusic", &startMenu::bGMusic)
      .operation("LoadLevelSelector", &startMenu::LoadLevelSelector)
      .operation("LoadSettings", &startMenu::LoadSettings)
      .operation("QuitGame", &startMenu::QuitGame);
}

}  // namespace zq
