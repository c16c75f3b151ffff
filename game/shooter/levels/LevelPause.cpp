/*
 * Turns a pause request into a flag on the game manager, a freed cursor and a popup, then polls
 * that popup each update to learn when to resume. Regaining focus does not resume by itself.
 */
#include "game/shooter/levels/LevelPause.h"

#include "engine/core/World.h"
#include "engine/ui/popups/Popup.h"
#include "engine/ui/popups/PopupKit.h"
#include "game/flow/GameManager.h"
#include "game/services/PopUpScript.h"
#include "game/shooter/levels/ReleaseCursor.h"

namespace zq::Strikeframe {

namespace {

void setPause1(bool on) {
  if (GameManager* manager = GameManager::Ginstance.get()) manager->Pause1 = on;
}

}  // namespace

void LevelPause::PauseLevel() {
  // A focus loss during a pause must not open the popup again.
  if (paused_) return;
  paused_ = true;
  setPause1(true);
  lookHoldsCursor(world(), false);
  if (PopUpScript* popups = PopUpScript::instance.get()) popups->PauseShowPopup();
}

void LevelPause::ResumeLevel() {
  paused_ = false;
  setPause1(false);
  lookHoldsCursor(world(), true);
  // Timer sets the scale to 0 on each update while Pause1 is on and does not restore it, so Pause1
  // is cleared first and the scale set back here.
  world().time().setTimeScale(1.0f);
}

void LevelPause::onAppFocus(bool focused) {
  if (!focused) PauseLevel();
}

void LevelPause::update() {
  // The popup's own buttons only close it: its going away is the resume.
  if (paused_ && !popupShown()) ResumeLevel();
}

bool LevelPause::popupShown() const {
  PopupKit* kit = PopupKit::of(world());
  Popup* popup = kit && kit->has(kPopup) ? kit->get(kPopup) : nullptr;
  return popup && popup->visible();
}

void LevelPause::describe(Describer<LevelPause>& d) {
  d.operation("PauseLevel", &LevelPause::PauseLevel).operation("ResumeLevel", &LevelPause::ResumeLevel);
}

}  // namespace zq::Strikeframe
