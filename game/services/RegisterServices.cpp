/*
 * Enters each advert and service component type in the global registry under a text name, so that
 * scene files can refer to it by that name. It has to run before a scene using these names is
 * loaded.
 */
#include "game/services/RegisterServices.h"

#include "engine/core/TypeRegistry.h"
#include "game/services/AdCallRefScene2.h"
#include "game/services/Ad_Diamonds.h"
#include "game/services/AdReference.h"
#include "game/services/AdsHandler.h"
#include "game/services/AdsManager2.h"
#include "game/services/AdsRef.h"
#include "game/services/BannerRemnants.h"
#include "game/services/MediationAdManager.h"
#include "game/services/PopUpScript.h"
#include "game/services/PushMessaging.h"
#include "game/services/RateScript.h"
#include "game/services/RemoteConfigLoader.h"
#include "game/services/RewardInitPopup.h"
#include "game/services/SendAnalytics.h"
#include "game/services/Success.h"
#include "game/services/TermsAndServicesPopup.h"
#include "game/services/TestScrpt.h"
#include "game/services/TimeForAds2.h"
#include "game/services/TimerForAds.h"

namespace zq {

void registerServicesComponents() {
  ComponentRegistry& r = ComponentRegistry::global();
  // The string is the name that scenes use, so renaming a class must leave its string as it is, or
  // existing scenes no longer find the type.
  r.add<AdsHandler>("AdsHandler");
  r.add<AdCallRefScene2>("AdCallRefScene2");
  r.add<AdReference>("AdReference");
  r.add<MediationAdManager>("MediationAdManager");
  r.add<AdsManager2>("AdsManager2");
  r.add<AdsRef>("AdsRef");
  r.add<TestScrpt>("TestScrpt");
  r.add<Ad_Diamonds>("Ad_Diamonds");
  r.add<RewardInitPopup>("RewardInitPopup");
  r.add<TimerForAds>("TimerForAds");
  r.add<TimeForAds2>("TimeForAds2");
  r.add<Success>("Success");
  // This type and the next two have no behaviour, but scenes still carry them, so their names must
  // stay known.
  r.add<bannerDestroy>("bannerDestroy");
  r.add<DummyDestroyBanner>("DummyDestroyBanner");
  r.add<IntAd>("IntAd");
  r.add<RemoteConfigLoader>("RemoteConfigLoader");
  r.add<PopUpScript>("PopUpScript");
  r.add<RateScript>("RateScript");
  // Declared in RateScript.h beside RateScript, so it has no include of its own.
  r.add<RateGame>("RateGame");
  r.add<TermsAndServicesPopup>("TermsAndServicesPopup");
  r.add<PushMessaging>("PushMessaging");
  r.add<SendAnalyticsForButtons>("SendAnalyticsForButtons");
  r.add<SendAnalyticsForScreens>("SendAnalyticsForScreens");
}

}  // namespace zq
