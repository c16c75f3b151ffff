/*
 * Moves a popup through its phases, with one fraction, shown_, behind both its scale and its
 * opacity. show() and hide() only set the phase; update() then moves the fraction each frame until
 * an end is reached. apply() also reads the phase to decide on pointer blocking, so the phase must
 * be set before it is called.
 */
#include "engine/ui/popups/Popup.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/popups/PopupKit.h"

namespace zq {

void Popup::awake() {
  SceneObject& o = object();
  CanvasGroup* group = o.getComponent<CanvasGroup>();
  if (!group) group = &o.addComponent<CanvasGroup>();
  group_ = group;
  // Any graphic already on the root serves as the pane, and then nothing is added.
  if (!o.getComponent<Graphic>()) {
    // A clear pane over the whole screen takes the pointer away from what lies below.
    if (!o.getComponent<RectTransform>()) {
      RectTransform& rect = o.addComponent<RectTransform>();
      rect.anchorMin = {0.0f, 0.0f};
      rect.anchorMax = {1.0f, 1.0f};
      rect.sizeDelta = {0.0f, 0.0f};
    }
    o.addComponent<Image>().color = {0.0f, 0.0f, 0.0f, 0.0f};
  }
  apply(shown_);
}

void Popup::show() {
  // Each call counts, also one on a popup that is already shown, both here and in the world's
  // history by object name.
  ++showCount_;
  std::map<std::string, int, std::less<>>& shown = PopupHistory::of(world()).shown;
  if (auto it = shown.find(object().name()); it != shown.end()) {
    ++it->second;
  } else {
    shown.emplace(object().name(), 1);
  }
  phase_ = Phase::Showing;
  if (!object().activeSelf()) object().setActive(true);
  apply(shown_);
}

void Popup::hide(bool instant) {
  // A popup that is not active in the hierarchy skips the animation and goes straight to hidden.
  if (instant || !object().activeInHierarchy()) {
    phase_ = Phase::Hidden;
    shown_ = 0.0f;
    apply(shown_);
    object().setActive(false);
    return;
  }
  // A hidden popup must stay hidden here, or it would start a hide animation.
  if (phase_ != Phase::Hidden) phase_ = Phase::Hiding;
  apply(shown_);
}

void Popup::update() {
  if (!animating()) return;
  // A frame of 0.05 s moves the fraction by 0.25, so the full animation takes four such frames.
  const float step = world().time().unscaledDeltaTime() / kAnimationSeconds;
  if (phase_ == Phase::Showing) {
    shown_ = std::min(1.0f, shown_ + step);
    if (shown_ >= 1.0f) phase_ = Phase::Shown;
    apply(shown_);
    return;
  }
  shown_ = std::max(0.0f, shown_ - step);
  apply(shown_);
  // The instant hide ends the animation: it deactivates the object and, as the phase is no longer
  // Hiding, makes the group block raycasts again for the next show.
  if (shown_ <= 0.0f) hide(true);
}

void Popup::apply(float shownFraction) {
  // Halfway, at 0.5, the scale is 0.8 + 0.2 * 0.5 = 0.9.
  const float scale = kHiddenScale + (1.0f - kHiddenScale) * shownFraction;
  transform().setLocalScale({scale, scale, 1.0f});
  if (CanvasGroup* group = group_.get()) {
    group->alpha = shownFraction;
    // A popup on its way out lets the pointer through to the screen it uncovers.
    group->blocksRaycasts = phase_ != Phase::Hiding;
    group->interactable = phase_ != Phase::Hiding;
  }
}

void Popup::describe(Describer<Popup>& d) {
  d.operation("Show", &Popup::Show).operation("Hide", &Popup::Hide).operation("HideInstant", &Popup::HideInstant);
}

}  // namespace zq
