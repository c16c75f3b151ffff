// A target level's pause. The pause button and the game losing focus (or going to the
// background) set the game manager's Pause1, which stops the level's clock and holds the game at
// time scale 0, and show the popup "Pause"; meanwhile the gun's look lets go of the cursor, so
// the popup's buttons take clicks. Closing the popup, by its resume button or its close button,
// resumes: Pause1 clears, the look takes the cursor back, the game runs at time scale 1 again.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq::Strikeframe {

class LevelPause : public Component {
 public:
  static constexpr const char* kPopup = "Pause";

  void update() override;
  void onAppFocus(bool focused) override;

  void PauseLevel();
  void ResumeLevel();
  bool paused() const { return paused_; }

  static void describe(Describer<LevelPause>& d);

 private:
  bool popupShown() const;

  bool paused_ = false;
};

}  // namespace zq::Strikeframe
