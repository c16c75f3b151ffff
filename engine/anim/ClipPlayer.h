// Plays the clips of an animation file by name, one at a time, each at its own playback
// speed (a trap's blade spinning faster than authored). A looping clip plays until another is
// played or the player stops; a one-pass clip stops at its end and keeps that pose.
//
// Scene fields: "clips" (animation name), "clip" (played at start-up when "playAutomatically",
// default true). Operations: Play (text), Stop. A clip name that matches nothing is logged
// once per player and ignored.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationFile.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/ClipBindings.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class ClipPlayer : public Component {
 public:
  AnimationRef clips;
  std::string clip;
  bool playAutomatically = true;

  /// Starts `name` from its beginning.
  void play(std::string_view name);
  void stop();
  /// Some clip plays.
  bool isPlaying() const { return current_ >= 0; }
  bool isPlaying(std::string_view name) const;
  /// The clip playing ("" when none).
  std::string_view playingClip() const;
  /// Seconds into the playing clip (its speed included).
  float time() const { return static_cast<float>(time_); }
  /// Playback speed of one clip (1 unless set); the clip need not be playing.
  float clipSpeed(std::string_view name) const;
  void setClipSpeed(std::string_view name, float speed);

  /// Loads `clips` and binds them to this object's children (awake does this).
  void load();

  void awake() override;
  void update() override;

  void Play(const std::string& name) { play(name); }
  void Stop() { stop(); }

  static void describe(Describer<ClipPlayer>& d);

 private:
  int findClip(std::string_view name, const char* action);
  void reportOnce(const std::string& what);

  std::shared_ptr<const AnimationFile> data_;
  ClipBindings bindings_;
  std::vector<float> speeds_;  // per clip
  int current_ = -1;
  double time_ = 0.0;
  bool justStarted_ = false;
  PlayerLog reported_{"ClipPlayer"};
};

}  // namespace zq
