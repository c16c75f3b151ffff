// A nuclear blast: every frame its shock-wave sphere grows by `sizeSpeed` units per second
// and its light follows two curves over the blast's age fraction f (age / NukeDuration, held
// in [0, 1]): intensity LightPower x LightPower_curve(f), range LightRadius x (1 - c) with c
// LightRadius_curve(f) held in [0, 1]. The blast destroys itself once older than 40 s,
// whatever NukeDuration says.
#pragma once

#include "engine/anim/AnimationLibrary.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Light.h"

namespace zq {

class Nuclear_bomb : public Component {
 public:
  float NukeDuration = 40.0f;  // (s) the curves run over
  float LightRadius = 2048.0f;
  CurveAsset LightRadius_curve;
  CurveAsset LightPower_curve;
  float LightPower = 64.0f;
  float sizeSpeed = 1.0f;      // (units / s)
  Ref<SceneObject> ShockWaveTransform;
  Ref<Light> BlastLight;
  /// Age (s).
  float CurrentDuration = 0.0f;
  /// The shock wave's scale.
  float size = 0.0f;
  /// The age fraction f.
  float FinalCurveVaue = 0.0f;

  /// Age at which the blast removes itself (s).
  static constexpr float kLifetime = 40.0f;

  void awake() override;
  void start() override;
  void update() override;

  static void describe(Describer<Nuclear_bomb>& d);
};

}  // namespace zq
