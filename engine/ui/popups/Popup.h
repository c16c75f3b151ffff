// A popup of the popup kit: a panel over the current screen that shows with an animation (a
// fade and a scale from 0.8 to full size over 0.2 s) and hides at once or with the reverse
// animation. It runs on real time, so it animates in a paused game. While shown it blocks
// the pointer to everything below it: its root carries a graphic over the screen (one is
// added when the template has none).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class CanvasGroup;

class Popup : public Component {
 public:
  /// Length of the show and hide animations (s, real time).
  static constexpr float kAnimationSeconds = 0.2f;
  /// Scale at the start of showing and the end of hiding.
  static constexpr float kHiddenScale = 0.8f;

  /// Activates the popup and plays the show animation (from where a hide left it).
  void show();
  /// Hides the popup: at once (deactivated now) or with the hide animation.
  void hide(bool instant = false);
  /// Shown or showing, not hiding or hidden.
  bool visible() const { return phase_ == Phase::Showing || phase_ == Phase::Shown; }
  bool animating() const { return phase_ == Phase::Showing || phase_ == Phase::Hiding; }
  /// Times show() was called.
  int showCount() const { return showCount_; }

  void awake() override;
  void update() override;

  // Button bindings.
  void Show() { show(); }
  void Hide() { hide(false); }
  void HideInstant() { hide(true); }

  static void describe(Describer<Popup>& d);

 private:
  enum class Phase { Hidden, Showing, Shown, Hiding };
  void apply(float shownFraction);

  Phase phase_ = Phase::Hidden;
  float shown_ = 0.0f;  // 0 hidden .. 1 fully shown
  int showCount_ = 0;
  Ref<CanvasGroup> group_;
};

}  // namespace zq
