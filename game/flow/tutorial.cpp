/*
 * Leads the player through a right swipe, a left swipe and a timed ending. The flags `swipeRight`,
 * `swipeLeft` and `countStart` form a small state machine: each step clears its own flag and sets
 * the next. The swipe methods move it forward, and the physics step runs the final countdown.
 */
#include "game/flow/tutorial.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "game/flow/PrefKeys.h"
#include "game/flow/SceneNames.h"
#include "game/flow/Show.h"

namespace zq {

// Sets the flags over any values from the scene file. It shows nothing itself, so the first hand
// and text must already be visible in the scene.
void tutorial::start() {
  Log::info("Hello");
  countStart = false;
  swipeRight = true;
  swipeLeft = false;
}

void tutorial::swipingRight() {
  // A second right swipe finds the flag cleared and changes nothing.
  if (!swipeRight) return;
  swipeRight = false;
  hide(swipeRightHand);
  hide(text1);
  swipeLeft = true;
  show(swipeLeftHand);
  show(text2);
}

void tutorial::swipingLeft() {
  if (!swipeLeft) return;
  swipeLeft = false;
  hide(swipeLeftHand);
  hide(text2);
  for (const Ref<SceneObject>* button : {&leftBtn, &rightBtn, &upBtn, &downBtn}) show(*button);
  show(text3);
  // From here both swipe flags are false, so further swipes are ignored while the countdown runs.
  countStart = true;
}

void tutorial::physicsStep() {
  if (!countStart || finished_) return;
  countAfterFinish += kStep;
  // At 0.02 per step, eight seconds take about 400 steps.
  if (countAfterFinish <= kCountdown) return;
  // Stops later steps from asking for the scene again.
  finished_ = true;
  world().scenes().loadScene(scene::EndTutorial);
  world().prefs().writeInt(prefkey::TutorialCompleted, prefkey::TutorialCompletedOn);
}

void tutorial::describe(Describer<tutorial>& d) {
  d.field("swipeLeft", &tutorial::swipeLeft)
      .field("swipeRight", &tutorial::swipeRight)
      .field("countStart", &tutorial::countStart)
      .field("countAfterFinish", &tutorial::countAfterFinish)
      .field("swipeLeftHand", &tutorial::swipeLeftHand)
      .field("swipeRightHand", &tutorial::swipeRightHand)
      .field("leftBtn", &tutorial::leftBtn)
      .field("rightBtn", &tutorial::rightBtn)
      .field("upBtn", &tutorial::upBtn)
      .field("downBtn", &tutorial::downBtn)
      .field("text1", &tutorial::text1)
      .field("text2", &tutorial::text2)
      .field("text3", &tutorial::text3)
      .operation("swipingRight", &tutorial::swipingRight)
      .operation("swipingLeft", &tutorial::swipingLeft);
}

}  // namespace zq
