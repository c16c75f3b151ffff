/*
 * Passes the volume through the store: the slider writes it, and a later scene start hands it to
 * the mixer by way of storedVolume.
 */
#include "game/settings/VolumeSettings.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/flow/PrefKeys.h"
#include "game/settings/SettingsOptions.h"

namespace zq {

void SetVolume::start() {
  // Set without notifying, so that showing the stored volume does not write it again.
  if (Slider* s = mainSld.get()) s->setValueWithoutNotify(settings::storedVolume(world().prefs()));
}

void SetVolume::OnVolumeChange(float newVolumeValue) { world().prefs().writeFloat(prefkey::GameVolume, newVolumeValue); }

void SetVolAtStart::start() { AudioMixer::of(world()).setMasterVolume(settings::storedVolume(world().prefs())); }

void soundLevel::start() {
  // An assigned source takes precedence over the object's own.
  if (!aud.get()) aud = object().getComponent<AudioSource>();
  if (AudioSource* a = aud.get()) a->play();
}

}  // namespace zq
