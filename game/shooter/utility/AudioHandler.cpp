/*
 * Finds the object's AudioSource once on waking; each PlaySound then replaces that source's clip
 * and starts it, so the last clip named stays set on it.
 */
#include "game/shooter/utility/AudioHandler.h"

#include "engine/core/SceneObject.h"

namespace zq::Strikeframe::Utility {

void AudioHandler::awake() { audioSource = object().getComponent<AudioSource>(); }

void AudioHandler::PlaySound(const std::string& clip) {
  AudioSource* source = audioSource.get();
  if (!source) return;
  source->clip = clip;
  source->play();
}

void AudioHandler::describe(Describer<AudioHandler>& d) { d.operation("PlaySound", &AudioHandler::PlaySound); }

}  // namespace zq::Strikeframe::Utility
