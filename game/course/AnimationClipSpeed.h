// Keeps a trap's clip at a set playback speed: every frame the named clip of `anim` plays at
// `animSpeed`, so a change made while the level runs shows from the next frame.
//
//   AnimationClipSpeed   the clip "blade_col1"
//   AnimationClipSpeed1  the clip "blade2"
//   AnimationClipSpeed2  the clip "arm"
#pragma once

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class ClipSpeedSetter : public Component {
 public:
  Ref<ClipPlayer> anim;
  float animSpeed = 1.0f;

  void update() override;

 protected:
  virtual const char* clipName() const = 0;

  template <class T>
  static void describeSetter(Describer<T>& d) {
    d.field("anim", static_cast<Ref<ClipPlayer> T::*>(&T::anim)).field("animSpeed", static_cast<float T::*>(&T::animSpeed));
  }
};

class AnimationClipSpeed : public ClipSpeedSetter {
 public:
  static void describe(Describer<AnimationClipSpeed>& d) { describeSetter(d); }

 protected:
  const char* clipName() const override { return "blade_col1"; }
};

class AnimationClipSpeed1 : public ClipSpeedSetter {
 public:
  static void describe(Describer<AnimationClipSpeed1>& d) { describeSetter(d); }

 protected:
  const char* clipName() const override { return "blade2"; }
};

class AnimationClipSpeed2 : public ClipSpeedSetter {
 public:
  static void describe(Describer<AnimationClipSpeed2>& d) { describeSetter(d); }

 protected:
  const char* clipName() const override { return "arm"; }
};

}  // namespace zq
