// The menu's sound button (a global mute of every sound, not saved), its rate button, and the
// events the intro video and the advert flow send it.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace zq {

class World;

class SoundManager : public Component {
 public:
  /// The object whose image shows the sound state.
  Ref<SceneObject> soundControlButton;
  std::string audioOffSprite;
  std::string AudioOnSprite;

  static constexpr const char* kStorePage = "market://details?id=com.Obrin.Zarnquill";

  void start() override;

  /// Mutes every sound, or unmutes.
  void SoundControl();
  /// Marks the rating as given and opens the app's store page.
  void PressRateBtn();
  /// Mutes while the intro video plays.
  void IntroSound();
  void activatingGameSound();
  /// The next course level asks for a rewarded advert.
  void LoadRewardedAd();
  void DestroyBannerMainMenu() {}

  /// The same mute for code that has no sound manager of its own (the popup service).
  static void setGameAudioPaused(World& world, bool paused);

  static void describe(Describer<SoundManager>& d);

 private:
  void showState();
};

}  // namespace zq
