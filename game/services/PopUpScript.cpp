/*
 * Opens popups by name through the scene's PopupKit. The show methods pass their configured name
 * to showPopup, which fetches the popup and shows it if there is one. Each fetch also replaces
 * m_popup, the one piece of state the methods share, and TerminatePopUp later hides whatever it
 * holds.
 */
#include "game/services/PopUpScript.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/popups/Popup.h"
#include "engine/ui/popups/PopupKit.h"
#include "game/services/AdCallRefScene2.h"
#include "game/settings/SoundManager.h"

namespace zq {

Ref<PopUpScript> PopUpScript::instance;

void PopUpScript::awake() {
  // A later copy leaves the Ref alone while the first still lives.
  if (!instance) instance = this;
}

Popup* PopUpScript::fetch(const std::string& name) {
  // The kit is looked up on each fetch, in the service's own world if it was built with one,
  // otherwise in the component's.
  PopupKit* kit = PopupKit::of(serviceWorld());
  if (!kit) {
    Log::warning("PopUpScript: the scene has no popup kit; popup '{}' not shown", name);
    // Forgets the earlier popup, so a TerminatePopUp after a failed fetch does not hide one from a
    // previous call.
    m_popup.reset();
    return nullptr;
  }
  Popup* popup = kit->get(name);
  // Stored even when null: an unknown name also clears the last popup.
  m_popup = popup;
  return popup;
}

void PopUpScript::showPopup(const std::string& name) {
  if (Popup* p = fetch(name)) p->show();
}

// These methods read the name field at the time of the call, so a name set by the scene is the one
// fetched.
void PopUpScript::PauseShowPopup() { showPopup(pausePopUp); }
void PopUpScript::RefillHealthShowPopup() { showPopup(refillPopUp); }
void PopUpScript::RateUsShowPopup() { showPopup(rateUsPopUp); }
void PopUpScript::RefillCongoShowPopup() { showPopup(refillCongPopUp); }
void PopUpScript::DialoguePopUp() { showPopup(getNewGun); }
void PopUpScript::HealthShowPopup() { showPopup(health); }
void PopUpScript::Welcome() { showPopup(welcome); }
void PopUpScript::ControlsTutorial() { showPopup(tutorial); }
void PopUpScript::CloseGame() { showPopup(Quit); }
void PopUpScript::BatteryLifePopUp() { showPopup(batteryPopup); }

void PopUpScript::RateUsHidePopup() {
  // The fetch makes the rate-us popup the last one, so a following TerminatePopUp acts on it and
  // not on the popup opened before.
  if (Popup* p = fetch(rateUsPopUp)) p->hide(false);
}

void PopUpScript::RewardedInit() {
  Popup* p = fetch(RewardInitPopUp);
  if (!p) return;
  if (AdCallRefScene2* ads = AdCallRefScene2::instance.get()) {
    // Handed over before show, so the ad component already holds the offer when it appears.
    // Without that component the popup is still shown, after a warning.
    ads->rewardInit = p;
  } else {
    Log::warning("PopUpScript: no AdCallRefScene2 in the scene to hold the revive offer");
  }
  p->show();
}

void PopUpScript::IntroVideo() {
  SoundManager::setGameAudioPaused(serviceWorld(), true);
  showPopup(introVideo);
}

void PopUpScript::TerminatePopUp() {
  // The Ref may be empty, after a failed fetch or before the first one; then nothing happens.
  if (Popup* p = m_popup.get()) p->hide(false);
}

void PopUpScript::describe(Describer<PopUpScript>& d) {
  d.field("pausePopUp", &PopUpScript::pausePopUp)
      .field("refillPopUp", &PopUpScript::refillPopUp)
      .field("getNewGun", &PopUpScript::getNewGun)
      .field("welcome", &PopUpScript::welcome)
      .field("tutorial", &PopUpScript::tutorial)
      .field("Quit", &PopUpScript::Quit)
      .field("health", &PopUpScript::health)
      .field("introVideo", &PopUpScript::introVideo)
      .field("RewardInitPopUp", &PopUpScript::RewardInitPopUp)
      .field("batteryPopup", &PopUpScript::batteryPopup)
      .field("refillCongPopUp", &PopUpScript::refillCongPopUp)
      .field("rateUsPopUp", &PopUpScript::rateUsPopUp)
      .operation("PauseShowPopup", &PopUpScript::PauseShowPopup)
      .operation("RefillHealthShowPopup", &PopUpScript::RefillHealthShowPopup)
      .operation("RateUsShowPopup", &PopUpScript::RateUsShowPopup)
      .operation("RateUsHidePopup", &PopUpScript::RateUsHidePopup)
      .operation("RefillCongoShowPopup", &PopUpScript::RefillCongoShowPopup)
      .operation("RewardedInit", &PopUpScript::RewardedInit)
      .operation("DialoguePopUp", &PopUpScript::DialoguePopUp)
      .operation("HealthShowPopup", &PopUpScript::HealthShowPopup)
      .operation("Welcome", &PopUpScript::Welcome)
      .operation("IntroVideo", &PopUpScript::IntroVideo)
      .operation("ControlsTutorial", &PopUpScript::ControlsTutorial)
      .operation("CloseGame", &PopUpScript::CloseGame)
      .operation("BatteryLifePopUp", &PopUpScript::BatteryLifePopUp)
      .operation("TerminatePopUp", &PopUpScript::TerminatePopUp);
}

}  // namespace zq
