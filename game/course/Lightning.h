// Lightning flashes with thunder, for as long as the object is enabled: dark for a random
// [offMin, offMax] s, then over and over: the flash object shows; after [0.25, 2] s a random
// clip of `Thunder` plays on the object's own sound source (overlapping earlier ones); after
// [onMin, onMax] s more the flash hides; dark again for [offMin, offMax] s. Disabling stops
// it; enabling starts again from dark. With no thunder clips it flashes silently and warns
// once.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/Routine.h"

namespace zq {

class Lightning : public Component {
 public:
  float offMin = 5.0f, offMax = 30.0f;  // dark time (s)
  float onMin = 0.05f, onMax = 0.1f;    // flash time after the thunder starts (s)
  Ref<SceneObject> lightning;
  /// Thunder clips (sound file names).
  std::vector<std::string> Thunder;

  void onEnable() override { startRoutine(flashes()); }
  void onDisable() override { stopAllRoutines(); }

  static void describe(Describer<Lightning>& d);

 private:
  Routine flashes();
  void show(bool shown);
  void thunder();
  float between(float a, float b);

  bool warned_ = false;
};

}  // namespace zq
