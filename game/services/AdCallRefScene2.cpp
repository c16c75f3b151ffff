#include "game/services/AdCallRefScene2.h"

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"

namespace zq {

Ref<AdCallRefScene2> AdCallRefScene2::instance;

void AdCallRefScene2::awake() {
  if (!instance) instance = this;
}

void AdCallRefScene2::start() { mediationAdManager = world().findObjectOfType<MediationAdManager>(); }

void AdCallRefScene2::ButtonPauseToHome() {
  if (MediationAdManager* ads = mediationAdManager.get()) ads->ShowInterstitial_Ad();
  startRoutine(loadAfterAdvert(0));
}

Routine AdCallRefScene2::loadAfterAdvert(int buildIndex) {
  // Real time: the button sits on the pause menu, where game time stands still.
  co_await waitRealtime(1.0f);
  world().scenes().loadScene(buildIndex);
}

void AdCallRefScene2::describe(Describer<AdCallRefScene2>& d) {
  d.operation("ButtonPauseToHome", &AdCallRefScene2::ButtonPauseToHome);
}

}  // namespace zq
