#include "game/course/FinishPoint.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/flow/PrefKeys.h"

namespace zq {

void FinishPoint::start() {
  startCounting = false;
  world().prefs().writeInt(prefkey::FinishReached, 0);
}

void FinishPoint::onTriggerEnter(Collider& other) {
  if (!other.object().compareTag("Ball")) return;
  // A marker that the finish was reached, not a failure: a warning keeps it visible without
  // counting as an error in the headless summary.
  Log::warning("FinishPoint");
  world().prefs().writeInt(prefkey::FinishReached, prefkey::FinishReachedOn);
  startCounting = true;
}

void FinishPoint::physicsStep() {
  if (startCounting) time += kStep;
  // Five steps of 0.02 sum to just under 0.1 in float, so progress is recorded from the sixth.
  if (time > kDelay) {
    PreferenceStore& prefs = world().prefs();
    if (prefs.readInt(prefkey::LevelPassed) < levelToOpen) prefs.writeInt(prefkey::LevelPassed, levelToOpen);
  }
}

void FinishPoint::describe(Describer<FinishPoint>& d) {
  d.field("startCounting", &FinishPoint::startCounting)
      .field("time", &FinishPoint::time)
      .field("levelToOpen", &FinishPoint::levelToOpen);
}

}  // namespace zq
