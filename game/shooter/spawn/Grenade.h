// A thrown grenade: `time` seconds after it appears it explodes. Every collider within `radius`
// takes `damage` on the health of its object (no fall-off: a collider just inside the edge is
// hurt as much as one at the centre, and an object with several colliders in range is hurt
// once for each) and its body gets an explosion push of `power`, lifted by an upward modifier
// of 3. The `effect` copy appears where it burst, and the grenade is removed.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/Routine.h"

namespace zq {
class Collider;
}

namespace zq::Strikeframe {

class Grenade : public Component {
 public:
  /// How far the blast reaches (m).
  float radius = 0.0f;
  /// The push's strength at the centre (N for one physics step).
  float power = 0.0f;
  int damage = 0;
  /// The explosion; its particle effect, if it has one, is played.
  TemplateRef effect;
  /// The fuse (s).
  float time = 0.0f;

  /// The push's upward modifier (m): the push comes from this far below the centre.
  static constexpr float kUpwardsModifier = 3.0f;

  void start() override;
  /// The fuse routine: waits `fuse` seconds, then bursts.
  virtual Routine Explosion(float fuse);

  // Properties.
  float Radius() const { return radius; }
  void Radius(float value) { radius = value; }
  float Power() const { return power; }
  void Power(float value) { power = value; }
  int Damage() const { return damage; }
  void Damage(int value) { damage = value; }
  const TemplateRef& Effect() const { return effect; }
  void Effect(const TemplateRef& value) { effect = value; }
  float Time() const { return time; }
  void Time(float value) { time = value; }

  static void describe(Describer<Grenade>& d);

 protected:
  /// Hurts and pushes what is in range, shows the effect and removes the grenade.
  void Burst();

 private:
  std::vector<Collider*> inRange_;
};

}  // namespace zq::Strikeframe
