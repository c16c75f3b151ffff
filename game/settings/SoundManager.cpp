/*
 * Uses the mixer's paused flag as the mute and keeps no copy of it, so the button, the intro
 * events and other callers of setGameAudioPaused share one state. The button's picture is worked
 * out from that flag at the start and after each press.
 */
#include "game/settings/SoundManager.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/flow/PrefKeys.h"

namespace zq {

void SoundManager::start() { showState(); }

void SoundManager::showState() {
  Image* image = soundControlButton ? soundControlButton->getComponent<Image>() : nullptr;
  if (image) image->sprite = AudioMixer::of(world()).paused() ? audioOffSprite : AudioOnSprite;
}

void SoundManager::SoundControl() {
  AudioMixer& mixer = AudioMixer::of(world());
  // Flips whatever the mixer holds now, including a mute set by IntroSound. The picture is
  // refreshed afterwards because showState reads the new state.
  mixer.setPaused(!mixer.paused());
  showState();
}

void SoundManager::PressRateBtn() {
  // Pressing the button is what counts: the key is written before the page opens, and no result
  // comes back from it.
  world().prefs().writeInt(prefkey::RateUsSubmit, prefkey::RateUsSubmitOn);
  Device::of(world()).openUrl(kStorePage);
}

void SoundManager::setGameAudioPaused(World& world, bool paused) { AudioMixer::of(world).setPaused(paused); }

void SoundManager::IntroSound() { setGameAudioPaused(world(), true); }
void SoundManager::activatingGameSound() { setGameAudioPaused(world(), false); }
// Just stores 0 under the key; no advert is loaded in this call.
void SoundManager::LoadRewardedAd() { world().prefs().writeInt(prefkey::RewardedAd, 0); }

void SoundManager::describe(Describer<SoundManager>& d) {
  d.field("soundControlButton", &SoundManager::soundControlButton)
      .field("audioOffSprite", &SoundManager::audioOffSprite)
      .field("AudioOnSprite", &SoundManager::AudioOnSprite)
      .operation("SoundControl", &SoundManager::SoundControl)
      .operation("PressRateBtn", &SoundManager::PressRateBtn)
      .operation("IntroSound", &SoundManager::IntroSound)
      .operation("activatingGameSound", &SoundManager::activatingGameSound)
      .operation("LoadRewardedAd", &SoundManager::LoadRewardedAd)
      .operation("DestroyBannerMainMenu", &SoundManager::DestroyBannerMainMenu);
}

}  // namespace zq
