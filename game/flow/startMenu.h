// The start menu's buttons: play (the tutorial until it is completed, then the level
// selector), settings and quit. Play and settings fade out for a second, turning the menu
// music down, and then open the scene they wrote to "SceneToLoad". The back key quits.
//
// The click sound is the AudioSource on this component's object, if there is one.
#pragma once

#include "engine/core/Ref.h"
#include "game/flow/TimedSceneChange.h"

namespace zq {

class startMenu : public FadeOutSceneChange {
 public:
  /// The object holding the menu music's AudioSource.
  Ref<SceneObject> bGMusic;

  /// Volume the music loses per physics step of the fade.
  static constexpr float kMusicFade = 0.02f;

  void update() override;
  void physicsStep() override;

  void LoadLevelSelector();
  void LoadSettings();
  void QuitGame();

  static void describe(Describer<startMenu>& d);
};

}  // namespace zq
