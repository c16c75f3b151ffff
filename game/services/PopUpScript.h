// The game's popup service: opens the named popups of the scene's popup kit and closes the
// last one it fetched. The first one created in a scene is `instance` and stays so while it
// lives. A component that needs a service of its own constructs one with a world, on no
// object; it uses the default names.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class Popup;
class World;

class PopUpScript : public Component {
 public:
  static Ref<PopUpScript> instance;

  PopUpScript() = default;
  /// A service on no scene object, for the component that owns it.
  explicit PopUpScript(World& world) : ownWorld_(&world) {}

  // Popup names; a scene may use others.
  std::string pausePopUp = "Pause";
  std::string refillPopUp = "RefillHealth";
  std::string getNewGun = "GetNewGun";
  std::string welcome = "Welcome";
  std::string tutorial = "Tutorial";
  std::string Quit = "QuitGame";
  std::string health = "Health";
  std::string introVideo = "IntroVideo";
  std::string RewardInitPopUp = "RewardInitPopUp";
  std::string batteryPopup = "BatteryLife";
  std::string refillCongPopUp = "RefillCongPopUp";
  std::string rateUsPopUp = "RateUsPopUp";

  /// The popup of the latest fetch, kept after it was hidden.
  Ref<Popup> m_popup;

  void awake() override;

  void PauseShowPopup();
  void RefillHealthShowPopup();
  void RateUsShowPopup();
  /// Fetches the rate-us popup and hides it with its animation.
  void RateUsHidePopup();
  void RefillCongoShowPopup();
  /// Also hands the popup to the level scene's ad component as its revive offer.
  void RewardedInit();
  void DialoguePopUp();
  void HealthShowPopup();
  void Welcome();
  /// Pauses all game audio first; the popup's close lets it play again.
  void IntroVideo();
  void ControlsTutorial();
  void CloseGame();
  void BatteryLifePopUp();
  /// Hides the last fetched popup with its animation (no fetch).
  void TerminatePopUp();

  static void describe(Describer<PopUpScript>& d);

 private:
  World& serviceWorld() const { return ownWorld_ ? *ownWorld_ : world(); }
  /// Fetches `name` into m_popup; null when the kit does not know it.
  Popup* fetch(const std::string& name);
  void showPopup(const std::string& name);

  World* ownWorld_ = nullptr;
};

}  // namespace zq
