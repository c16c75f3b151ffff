/*
 * Runs a frame-driven countdown whose state is set back in onEnable, so each opening starts
 * afresh. update() gathers frame time into whole seconds and moves label and fill until counting_
 * is cleared, either by the count or by Close().
 */
#include "game/services/RewardInitPopup.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/popups/Popup.h"
#include "game/economy/Labels.h"
#include "game/services/PopUpScript.h"

namespace zq {

void RewardInitPopup::onEnable() {
  if (Image* fill = timer.get()) fill->setFillAmount(0.0f);
  interval = 0.0f;
  count = 5;
  totatTime = 0;
  counting_ = true;
}

void RewardInitPopup::update() {
  if (!counting_) return;
  if (totatTime >= count) {
    counting_ = false;
    return;
  }
  const float dt = world().time().deltaTime();
  interval += dt;
  if (interval >= 1.0f) {
    // Time beyond the full second is dropped: with frames of 0.3 s a second is counted at 1.2 s.
    interval = 0.0f;
    ++totatTime;
  }
  Labels::showNumber(timerText.get(), totatTime);
  // The divisor matches the five seconds set in onEnable: a frame of 0.1 s adds 0.02.
  if (Image* fill = timer.get()) fill->setFillAmount(fill->fillAmount + dt / 5.0f);
}

void RewardInitPopup::Close() {
  counting_ = false;
  if (Popup* own = object().getComponentInParent<Popup>()) {
    own->hide(true);
  } else {
    Log::warning("RewardInitPopup on '{}': not on a popup; nothing to hide", object().path());
  }
  // Looked up whether or not a popup was hidden above; the two steps don't depend on each other.
  if (PopUpScript* popups = PopUpScript::instance.get()) {
    popups->HealthShowPopup();
  } else {
    Log::warning("RewardInitPopup: no PopUpScript in the scene; the out-of-health popup is not shown");
  }
}

void RewardInitPopup::describe(Describer<RewardInitPopup>& d) {
  d.field("timer", &RewardInitPopup::timer)
      .field("timerText", &RewardInitPopup::timerText)
      .field("count", &RewardInitPopup::count)
      .operation("Close", &RewardInitPopup::Close);
}

}  // namespace zq
