// The settings screen's control and quality part: switch the left-handed layout, pick low or
// high graphics, or go back. Every choice is stored at once and then leaves for the start menu
// after a one-second fade (the back key does the same as the back button). A press while the
// fade runs still applies its change; the fade is not restarted.
//
// The screen's sound is the AudioSource on this component's object, if there is one.
#pragma once

#include "game/flow/TimedSceneChange.h"

namespace zq {

class invertControlSetting : public FadeOutSceneChange {
 public:
  void update() override;

  void InvertControls();
  void GoBack() { leave(); }
  void SetGraphicsToLow();
  void SetGraphicsToHigh();

  static void describe(Describer<invertControlSetting>& d);

 private:
  void leave();
};

}  // namespace zq
