// The sound output the game's sound sources play through. The engine keeps the mixer state
// (master volume, global pause, what is playing); a platform backend turns it into sound.
// Without a backend (headless, tests) plays are only counted, so tests can read them back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zq {

class World;

/// Implemented by the platform (SDL2_mixer); the mixer forwards to it when one is set.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  /// Starts `clip` on a voice; returns a voice id (0 when it could not play). `source` names
  /// the object that plays it, for the warning when the clip has no file.
  virtual std::uint32_t play(std::string_view clip, float volume, bool loop, std::string_view source) = 0;
  virtual void stop(std::uint32_t voice) = 0;
  virtual bool isPlaying(std::uint32_t voice) const = 0;
  virtual void setVolume(std::uint32_t voice, float volume) = 0;
  virtual void setMasterVolume(float volume) = 0;
  virtual void setPaused(bool paused) = 0;
};

class AudioMixer {
 public:
  AudioMixer();

  /// The world's mixer, created on first use.
  static AudioMixer& of(World& world);

  /// Sound goes out through `backend` from now on; it takes over the master volume and pause.
  void setBackend(AudioBackend* backend);

  /// `source` names the object that plays the clip (for messages only).
  std::uint32_t play(std::string_view clip, float volume, bool loop, std::string_view source = {});
  void stop(std::uint32_t voice);
  bool isPlaying(std::uint32_t voice) const;
  void setVolume(std::uint32_t voice, float volume);

  /// Master volume in [0, 1] (the engine's listener volume).
  float masterVolume() const { return masterVolume_; }
  void setMasterVolume(float volume);
  /// Pauses every sound (the engine's global audio pause).
  bool paused() const { return paused_; }
  void setPaused(bool paused);

  /// Every clip started, in order (bounded; oldest dropped), for tests and the debug overlay.
  std::vector<std::string> playedClips() const;
  std::size_t playCount(std::string_view clip) const;
  void clearHistory() { history_.clear(); }

 private:
  AudioBackend* backend_ = nullptr;
  float masterVolume_ = 1.0f;
  bool paused_ = false;
  std::uint32_t nextVoice_ = 1;
  // The history as indices into the names of the clips ever played, so a play allocates nothing.
  std::vector<std::string> clipNames_;
  std::vector<std::uint32_t> history_;
  /// The clip's index in clipNames_, or clipNames_.size() when it never played.
  std::size_t clipIndex(std::string_view clip) const;
  std::vector<std::uint32_t> looping_;  // headless: loops play until stopped
};

}  // namespace zq
