/*
 * Asks for consent through a device alert and acts on the button index that comes back. start()
 * raises the alert only while the stored answer is 0; OnAlertCompleteHandler() stores the answer,
 * opens the policy page if asked, and then deals with a second flag, DialogueAlreadyShown, which
 * decides whether the scene's audio listener is switched on.
 */
#include "game/services/TermsAndServicesPopup.h"

#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/flow/GameManager.h"
#include "game/flow/PrefFlags.h"
#include "game/flow/PrefKeys.h"

namespace zq {

void TermsAndServicesPopup::start() {
  if (world().prefs().readInt(policykey, 0) != 0) return;
  AlertRequest alert;
  alert.title = "Terms of Service";
  alert.message = "Please read our privacy policy and accept the terms of service to play.";
  alert.buttons = {"Privacy Policy", "Accept"};
  Device::of(world()).showAlert(std::move(alert), [this](int answer) { OnAlertCompleteHandler(answer); }, this);
}

void TermsAndServicesPopup::OnAlertCompleteHandler(int buttonIndex) {
  PreferenceStore& prefs = world().prefs();
  // Written before the index is looked at, so each answer counts, the back key's 2 included.
  prefs.writeInt(policykey, 1);
  if (buttonIndex == 1) Log::warning("Button 2 was clicked");
  if (buttonIndex == 0) {
    Log::warning("Button 1 was clicked");
    Device::of(world()).openUrl(url);
  }
  // The first answer only sets this flag and ends here; the listener is reached when the flag was
  // already set.
  if (!PrefFlags::GetBool(prefs, prefkey::DialogueAlreadyShown)) {
    PrefFlags::SetBool(prefs, prefkey::DialogueAlreadyShown, true);
    return;
  }
  Log::info("Seen");
  GameManager* manager = GameManager::Ginstance.get();
  if (!manager) {
    Log::warning("TermsAndServicesPopup: the scene has no GameManager; its audio listener stays as it is");
    return;
  }
  if (SceneObject* listener = manager->audioListner.get()) listener->setActive(true);
}

void TermsAndServicesPopup::describe(Describer<TermsAndServicesPopup>& d) {
  d.field("url", &TermsAndServicesPopup::url)
      .field("policykey", &TermsAndServicesPopup::policykey)
      .operation("OnAlertCompleteHandler", &TermsAndServicesPopup::OnAlertCompleteHandler);
}

}  // namespace zq
