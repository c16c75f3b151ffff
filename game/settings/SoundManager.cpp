#include "game/settings/SoundManager.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/SceneObject.h"

namespace zq {

void SoundManager::setGameAudioPaused(World& world, bool paused) { AudioMixer::of(world).setPaused(paused); }

void SoundManager::IntroSound() { setGameAudioPaused(world(), true); }
void SoundManager::activatingGameSound() { setGameAudioPaused(world(), false); }

void SoundManager::describe(Describer<SoundManager>& d) {
  d.operation("IntroSound", &SoundManager::IntroSound).operation("activatingGameSound", &SoundManager::activatingGameSound);
}

}  // namespace zq
