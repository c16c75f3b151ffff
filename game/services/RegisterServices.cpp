#include "game/services/RegisterServices.h"

#include "engine/core/TypeRegistry.h"
#include "game/services/AdCallRefScene2.h"
#include "game/services/AdsHandler.h"
#include "game/services/MediationAdManager.h"

namespace zq {

void registerServicesComponents() {
  ComponentRegistry& r = ComponentRegistry::global();
  r.add<AdsHandler>("AdsHandler");
  r.add<AdCallRefScene2>("AdCallRefScene2");
  r.add<MediationAdManager>("MediationAdManager");
}

}  // namespace zq
