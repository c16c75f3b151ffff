/*
 * Plays a component's clip through its world's mixer and remembers the voice, so that later stop,
 * volume and isPlaying calls reach that sound. Enabling may start it and disabling stops it. Mute
 * is applied as volume 0 when a sound starts or its volume is set.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/World.h"

namespace zq {

void AudioSource::onEnable() {
  if (playOnAwake) play();
}

void AudioSource::play() {
  ++playCount_;
  AudioMixer& mixer = AudioMixer::of(world());
  mixer.stop(voice_);
  if (clip.empty()) return;
  voice_ = mixer.play(clip, mute ? 0.0f : volume, loop, object().name());
}

void AudioSource::playOneShot(const std::string& otherClip, float volumeScale) {
  ++playCount_;
  if (!otherClip.empty()) {
    // The voice id is dropped, so stop() and setVolume() do not affect one-shots. A volume of 0.5
    // with scale 0.5 plays at 0.25.
    AudioMixer::of(world()).play(otherClip, mute ? 0.0f : volume * volumeScale, false, object().name());
  }
}

void AudioSource::stop() {
  if (voice_ == 0 || !object().world()) return;
  AudioMixer::of(world()).stop(voice_);
  voice_ = 0;
}

void AudioSource::setVolume(float v) {
  volume = v;
  if (voice_ != 0 && object().world()) AudioMixer::of(world()).setVolume(voice_, mute ? 0.0f : v);
}

bool AudioSource::isPlaying() const { return object().world() && AudioMixer::of(world()).isPlaying(voice_); }

void AudioSource::describe(Describer<AudioSource>& d) {
  d.field("clip", &AudioSource::clip)
      .field("volume", &AudioSource::volume)
      .field("loop", &AudioSource::loop)
      .field("playOnAwake", &AudioSource::playOnAwake)
      .field("mute", &AudioSource::mute)
      .operation("Play", &AudioSource::play)
      .operation("Stop", &AudioSource::stop);
}

void registerAudioComponents() { ComponentRegistry::global().add<AudioSource>("AudioSource"); }

}  // namespace zq
