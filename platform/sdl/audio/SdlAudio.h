// Sound output on SDL2_mixer: the backend behind the engine's AudioMixer. Each voice plays one
// clip on a mixer channel; channels are added as one-shots pile up and reused once they end.
// Clips load from the sounds folder on first play and stay cached. A clip without a file is
// reported once and then plays as silence; without an audio device nothing opens and the
// caller leaves the mixer headless.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixer.h"

struct Mix_Chunk;

namespace zq {

struct AudioSettings {
  int frequency = 44100;  // (Hz) output rate; clips are converted to it when they load
  int bufferFrames = 1024;  // per mixing pass: about 23 ms of latency at 44100 Hz
  int initialChannels = 16;  // voices that can sound at once before more are added
  int maxChannels = 64;  // beyond this a new one-shot takes over the oldest one-shot's channel
};

class SdlAudio : public AudioBackend {
 public:
  /// `soundsDir` is the folder clips are looked up in (content/sounds).
  explicit SdlAudio(std::string soundsDir, AudioSettings settings = {});
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  /// Opens the audio device. False (with one log line saying why) when there is none.
  bool open();
  bool isOpen() const { return open_; }

  std::uint32_t play(std::string_view clip, float volume, bool loop, std::string_view source) override;
  void stop(std::uint32_t voice) override;
  bool isPlaying(std::uint32_t voice) const override;
  void setVolume(std::uint32_t voice, float volume) override;
  void setMasterVolume(float volume) override;
  void setPaused(bool paused) override;

 private:
  struct Channel {
    std::uint32_t voice = 0;  // 0: free
    std::uint64_t started = 0;  // play order, to find the oldest one-shot
    bool loop = false;
  };

  Mix_Chunk* clipChunk(std::string_view clip, std::string_view source);
  int freeChannel();
  int channelOf(std::uint32_t voice) const;
  void close();

  std::string soundsDir_;
  AudioSettings settings_;
  bool open_ = false;
  bool paused_ = false;
  float masterVolume_ = 1.0f;
  std::uint32_t nextVoice_ = 1;
  std::uint64_t plays_ = 0;
  std::vector<Channel> channels_;
  std::map<std::string, Mix_Chunk*, std::less<>> chunks_;  // null: the clip has no usable file
};

}  // namespace zq
