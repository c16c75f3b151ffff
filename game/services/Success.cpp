/*
 * Ties the level-complete buttons to the stored level number, the scene manager, adverts and
 * analytics. start() copies "LevelID" into currentLevel, and the later events use that copy, while
 * Continue() raises the stored number for the next run of the scene.
 */
#include "game/services/Success.h"

#include "engine/core/World.h"
#include "engine/online/Analytics.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "game/economy/BallSkin.h"
#include "game/flow/PrefKeys.h"
#include "game/services/MediationAdManager.h"

namespace zq {

Ref<Success> Success::instance;

void Success::awake() {
  if (!instance) instance = this;
}

void Success::start() {
  mediationAdManager = world().findObjectOfType<MediationAdManager>();
  currentLevel = world().prefs().readInt(prefkey::LevelID);
  // The local analytics service has no dependencies to check: without a save folder it drops
  // events by design.
  Analytics::of(world()).levelStart(currentLevel);
}

void Success::Continue() {
  PreferenceStore& prefs = world().prefs();
  // Stored before the reload is asked for, so the scene that starts next reads the raised number.
  prefs.writeInt(prefkey::LevelID, prefs.readInt(prefkey::LevelID) + 1);
  world().scenes().reload();
  // The flag marks a skin on loan: it is cleared together with the ball material, which goes back
  // to 0, and a preview ball is told through callback().
  if (prefs.readInt(prefkey::TRY_ONCE) == prefkey::TRY_ONCEOn) {
    prefs.writeInt(prefkey::TRY_ONCE, 0);
    prefs.writeInt(prefkey::Ball_mat, 0);
    if (BallSkin* preview = BallSkin::onPreviewBall(world())) preview->callback();
  }
  if (MediationAdManager* ads = mediationAdManager.get()) ads->ShowInterstitial_Ad();
  // currentLevel still holds the number from start(): with level 7 finished, 8 is stored and the
  // event names 7.
  Analytics::of(world()).levelUp(currentLevel);
}

void Success::Retry() {
  Analytics::of(world()).levelEnd(currentLevel);
  world().scenes().reload();
}

void Success::Exit() { world().scenes().loadScene(garageName); }

void Success::describe(Describer<Success>& d) {
  d.field("garageName", &Success::garageName)
      .operation("Continue", &Success::Continue)
      .operation("Retry", &Success::Retry)
      .operation("Exit", &Success::Exit)
      .operation("ActiveHelper", &Success::ActiveHelper);
}

}  // namespace zq
