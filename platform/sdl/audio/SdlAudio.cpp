/*
 * Plays clips on SDL2_mixer channels and hands out numbers, called voices, for controlling them.
 * play() looks the clip up in the chunk cache, picks a channel and records the new voice in
 * channels_, whose index is the mixer's channel number. stop, isPlaying and setVolume find the
 * channel again through that record. play() returns 0 until open() has succeeded, while the master
 * volume and the pause state are remembered beforehand and applied on opening.
 */
#include "platform/sdl/audio/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/SoundFile.h"
#include "engine/log/Log.h"

namespace zq {
namespace {

// Scales 0..1 to the mixer's integer range of 0 to 128: 0.5 gives 64, and anything above 1 is
// capped at 128.
int mixVolume(float volume) {
  if (!(volume > 0.0f)) return 0;  // NaN too
  return static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudio::SdlAudio(std::string soundsDir, AudioSettings settings)
    : soundsDir_(std::move(soundsDir)), settings_(settings) {}

SdlAudio::~SdlAudio() { close(); }

bool SdlAudio::open() {
  if (open_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::warning("audio: no sound device ({}); the game runs without sound", SDL_GetError());
    return false;
  }
  // The mixer converts to the device's format itself, so every clip mixes in one format.
  if (Mix_OpenAudioDevice(settings_.frequency, AUDIO_S16SYS, 2, settings_.bufferFrames, nullptr, 0) != 0) {
    Log::warning("audio: no sound device ({}); the game runs without sound", Mix_GetError());
    // Undoes the subsystem start above, so a failed open leaves nothing for close() to release.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_Init(MIX_INIT_OGG);  // without it .ogg clips fail to load, each reported on its own
  // The mixer reports how many channels it really has; the table takes that size so both agree.
  channels_.assign(static_cast<std::size_t>(Mix_AllocateChannels(settings_.initialChannels)), Channel{});
  Mix_MasterVolume(mixVolume(masterVolume_));
  if (paused_) Mix_Pause(-1);
  open_ = true;
  Log::info("audio: {} Hz stereo through SDL's '{}' driver", settings_.frequency, SDL_GetCurrentAudioDriver());
  return true;
}

void SdlAudio::close() {
  if (!open_) return;
  // Sound stops before the chunks it reads are freed, and the chunks go before the mixer is
  // closed.
  Mix_HaltChannel(-1);
  for (auto& [clip, chunk] : chunks_) {
    if (chunk) Mix_FreeChunk(chunk);
  }
  chunks_.clear();
  channels_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
}

Mix_Chunk* SdlAudio::clipChunk(std::string_view clip, std::string_view source) {
  if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  const std::string file = findSoundFile(soundsDir_, clip);
  if (file.empty()) {
    Log::warning("audio: no sound file {} for clip '{}' of '{}'; it plays as silence",
                 expectedSoundFile(soundsDir_, clip), clip, source);
  } else if (chunk = Mix_LoadWAV(file.c_str()); !chunk) {
    Log::warning("audio: sound file {} (clip '{}' of '{}') could not be read ({}); it plays as silence", file, clip,
                 source, Mix_GetError());
  }
  // A failed load is cached as null too, so later plays skip the file search and the warning.
  chunks_.emplace(std::string(clip), chunk);
  return chunk;
}

int SdlAudio::freeChannel() {
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    if (!Mix_Playing(static_cast<int>(i))) return static_cast<int>(i);
  }
  const int count = static_cast<int>(channels_.size());
  if (count < settings_.maxChannels) {
    // Doubles up to the limit: 16, 32, then 64 with the default settings. The first new channel
    // has the old count as its index.
    const int grown = Mix_AllocateChannels(std::min(std::max(count * 2, 1), settings_.maxChannels));
    channels_.resize(static_cast<std::size_t>(grown));
    if (grown > count) return count;
  }
  // Every channel is busy: the oldest one-shot gives way. Loops are kept; they are the
  // ambience and machinery a player would miss at once.
  int oldest = -1;
  for (int i = 0; i < count; ++i) {
    const Channel& c = channels_[static_cast<std::size_t>(i)];
    if (!c.loop && (oldest < 0 || c.started < channels_[static_cast<std::size_t>(oldest)].started)) oldest = i;
  }
  // Still -1 when loops hold all the channels; play() then gives up and returns 0.
  return oldest;
}

int SdlAudio::channelOf(std::uint32_t voice) const {
  if (voice == 0) return -1;
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    if (channels_[i].voice == voice) return static_cast<int>(i);
  }
  return -1;
}

std::uint32_t SdlAudio::play(std::string_view clip, float volume, bool loop, std::string_view source) {
  if (!open_) return 0;
  Mix_Chunk* chunk = clipChunk(clip, source);
  if (!chunk) return 0;
  const int channel = freeChannel();
  if (channel < 0) return 0;
  // Started at volume 0 and paused before it is turned up, so a sound started during a pause
  // makes no blip.
  Mix_Volume(channel, 0);
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
    Log::warning("audio: clip '{}' of '{}' did not start ({})", clip, source, Mix_GetError());
    return 0;
  }
  if (paused_) Mix_Pause(channel);
  Mix_Volume(channel, mixVolume(volume));
  const std::uint32_t voice = nextVoice_++;
  if (nextVoice_ == 0) nextVoice_ = 1;  // 0 means "no voice"
  // Overwriting the record also retires the voice that had this channel, so its old number matches
  // nothing and cannot touch the new sound.
  channels_[static_cast<std::size_t>(channel)] = Channel{voice, ++plays_, loop};
  return voice;
}

void SdlAudio::stop(std::uint32_t voice) {
  const int channel = channelOf(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  channels_[static_cast<std::size_t>(channel)].voice = 0;
}

// A clip that ended keeps its record until the channel is reused, so the mixer is asked as well. A
// paused voice counts as playing.
bool SdlAudio::isPlaying(std::uint32_t voice) const {
  const int channel = channelOf(voice);
  return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudio::setVolume(std::uint32_t voice, float volume) {
  if (const int channel = channelOf(voice); channel >= 0) Mix_Volume(channel, mixVolume(volume));
}

void SdlAudio::setMasterVolume(float volume) {
  masterVolume_ = volume;
  if (open_) Mix_MasterVolume(mixVolume(volume));
}

void SdlAudio::setPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  if (!open_) return;
  if (paused) {
    Mix_Pause(-1);
  } else {
    Mix_Resume(-1);
  }
}

}  // namespace zq
