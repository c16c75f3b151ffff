#include "game/services/AdsHandler.h"

#include "engine/core/World.h"

namespace zq {

Ref<AdsHandler> AdsHandler::instance;

void AdsHandler::awake() {
  if (AdsHandler* current = instance.get(); current && current != this) {
    world().destroy(object());
    return;
  }
  instance = this;
}

void AdsHandler::describe(Describer<AdsHandler>& d) {
  d.operation("CreateAndLoadRewardedAd", &AdsHandler::CreateAndLoadRewardedAd);
}

}  // namespace zq
