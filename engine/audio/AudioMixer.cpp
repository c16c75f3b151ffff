/*
 * Logs the clips played and forwards sound calls to a backend when one is set, otherwise keeps
 * just enough state to answer without one. play() records the clip first, then takes the voice id
 * from the backend or from its own counter. stop() and isPlaying() ask whichever side is current,
 * so an id means something only to the side that issued it.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>

#include "engine/core/World.h"

namespace zq {

AudioMixer& AudioMixer::of(World& world) {
  if (AudioMixer* m = world.service<AudioMixer>()) return *m;
  return world.ownService(std::make_unique<AudioMixer>());
}

void AudioMixer::setBackend(AudioBackend* backend) {
  // The backend is not owned: it must stay valid until another one, or null for headless, is set.
  backend_ = backend;
  if (!backend_) return;
  backend_->setMasterVolume(masterVolume_);
  backend_->setPaused(paused_);
}

namespace {
constexpr std::size_t kHistoryLength = 4096;
constexpr std::size_t kHistoryDrop = 1024;  // dropped at once when full
}  // namespace

AudioMixer::AudioMixer() {
  history_.reserve(kHistoryLength);
  looping_.reserve(16);
}

std::size_t AudioMixer::clipIndex(std::string_view clip) const {
  return static_cast<std::size_t>(std::find(clipNames_.begin(), clipNames_.end(), clip) - clipNames_.begin());
}

std::uint32_t AudioMixer::play(std::string_view clip, float volume, bool loop, std::string_view source) {
  // At 4096 entries the oldest 1024 go, leaving 3072, so the costly shift comes once per 1024
  // plays and the reserved storage never grows.
  if (history_.size() >= kHistoryLength) history_.erase(history_.begin(), history_.begin() + kHistoryDrop);
  const std::size_t index = clipIndex(clip);
  // Names are only ever appended, which keeps the indices in history_ valid.
  if (index == clipNames_.size()) clipNames_.emplace_back(clip);
  history_.push_back(static_cast<std::uint32_t>(index));
  if (backend_) return backend_->play(clip, volume, loop, source);
  const std::uint32_t voice = nextVoice_++;
  if (loop) looping_.push_back(voice);
  return voice;
}

void AudioMixer::stop(std::uint32_t voice) {
  if (backend_) {
    backend_->stop(voice);
    return;
  }
  looping_.erase(std::remove(looping_.begin(), looping_.end(), voice), looping_.end());
}

bool AudioMixer::isPlaying(std::uint32_t voice) const {
  if (voice == 0) return false;
  if (backend_) return backend_->isPlaying(voice);
  // Headless one-shots end at once; loops play until stopped.
  return std::find(looping_.begin(), looping_.end(), voice) != looping_.end();
}

void AudioMixer::setVolume(std::uint32_t voice, float volume) {
  if (backend_) backend_->setVolume(voice, volume);
}

void AudioMixer::setMasterVolume(float volume) {
  masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
  if (backend_) backend_->setMasterVolume(masterVolume_);
}

void AudioMixer::setPaused(bool paused) {
  paused_ = paused;
  if (backend_) backend_->setPaused(paused);
}

std::vector<std::string> AudioMixer::playedClips() const {
  std::vector<std::string> out;
  out.reserve(history_.size());
  for (std::uint32_t index : history_) out.push_back(clipNames_[index]);
  return out;
}

std::size_t AudioMixer::playCount(std::string_view clip) const {
  const std::size_t index = clipIndex(clip);
  // A clip that never played gets the index clipNames_.size(), which no history entry holds, so
  // the count is 0.
  return static_cast<std::size_t>(std::count(history_.begin(), history_.end(), index));
}

}  // namespace zq
