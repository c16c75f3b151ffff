// Implemented by components that play for a while and then stop by themselves (a sound source,
// a particle effect), so that an effect object can tell when it has finished (SpawnedEffect).
#pragma once

namespace zq {

class Playback {
 public:
  /// Still playing; a looping one plays until stopped.
  virtual bool isPlaying() const = 0;

 protected:
  Playback() = default;
  ~Playback() = default;
};

}  // namespace zq
