// A particle effect (a hit flash, a splash, smoke, a burst of shards), simulated here so that
// headless runs and tests see the same particles the platform draws as camera-facing quads.
//
// Playing emits for `duration` seconds (again and again when `loop`): `rate` particles per
// second plus the `bursts`, each leaving from the object's position into a cone of half-angle
// `spread` around `direction` (the object's own axes) at `speed`. Every particle lives
// `lifetime` seconds in world space, falls with `gravity` times the world's gravity, fades
// from `startColor` to `endColor` and is `size` across times `sizeOverLife` (a curve over its
// life, 0 to 1; none: constant). Stopping ends the emission; the particles in flight live on.
// Hiding the effect removes its particles.
//
// Scene fields: the public fields below; "bursts" is a list of [time (s into the cycle),
// count]. Operations: Play, Stop.
#pragma once

#include <glm/glm.hpp>

#include <span>
#include <string>
#include <vector>

#include "engine/anim/AnimationLibrary.h"
#include "engine/core/Component.h"
#include "engine/core/Playback.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

struct Particle {
  glm::vec3 position{0.0f};  // world (m)
  glm::vec3 velocity{0.0f};  // (m / s)
  glm::vec4 color{1.0f};
  float size = 1.0f;         // across (m)
  float age = 0.0f;          // (s)
  float lifetime = 1.0f;     // (s)
};

struct ParticleBurst {
  float time = 0.0f;  // (s) into the emission cycle
  int count = 0;
};

class ParticleEffect : public Component, public Playback {
 public:
  /// Upper bound of `maxParticles`, whatever the scene asks for.
  static constexpr int kParticleLimit = 10000;

  std::string preset;       // the look (texture, blending), resolved by the renderer
  float duration = 1.0f;    // (s) of game time per emission cycle
  bool loop = false;
  bool playOnAwake = false;  // plays each time the effect is enabled
  float rate = 10.0f;       // particles per second while emitting
  std::vector<ParticleBurst> bursts;
  int maxParticles = 100;   // alive at once; emission waits for room
  float lifetime = 1.0f;    // (s)
  float speed = 2.0f;       // (m / s) at emission
  glm::vec3 direction{0.0f, 1.0f, 0.0f};
  float spread = 25.0f;     // (degrees)
  float gravity = 0.0f;     // times the world's gravity (9.81 m / s^2 down)
  glm::vec4 startColor{1.0f};
  glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
  float size = 0.2f;        // (m)
  CurveAsset sizeOverLife;

  void play();
  /// Ends the emission; particles in flight live out their time.
  void stop() { playing_ = false; }
  /// Emitting: played, not stopped, and within `duration` unless looping. A spawned effect
  /// ends when this turns false.
  bool isPlaying() const override;
  /// Emitting, or particles of it still in flight.
  bool isAlive() const { return isPlaying() || !particles_.empty(); }
  /// Removes every particle at once.
  void clear() { particles_.clear(); }
  /// The live particles, for the renderer and tests; valid until the next update.
  std::span<const Particle> particles() const { return particles_; }
  /// Times play() was called (tests).
  int playCount() const { return playCount_; }

  void awake() override;
  void onEnable() override {
    if (playOnAwake) play();
  }
  void onDisable() override { clear(); }
  void update() override;

  static void describe(Describer<ParticleEffect>& d);

 private:
  void emit(int count);
  void emitDue(float dt);
  void reserve();

  bool playing_ = false;
  double startedAt_ = 0.0;
  int playCount_ = 0;
  double cycleTime_ = -1.0;  // where emission got to in the cycle (s); below 0 before the start
  long cycle_ = 0;
  float owed_ = 0.0f;        // particles of `rate` not yet emitted
  std::vector<Particle> particles_;
};

template <>
struct FieldCodec<ParticleBurst> {
  static const char* typeName() { return "burst"; }
  static std::string read(const nlohmann::json& v, ParticleBurst& out, FieldContext&) {
    if (!v.is_array() || v.size() != 2 || !isFloatValue(v[0]) || v[0].get<float>() < 0.0f || !isIntValue(v[1]) ||
        v[1].get<int>() < 0) {
      return kindError("[time (s, at least 0), count (at least 0)]", v);
    }
    out = ParticleBurst{v[0].get<float>(), v[1].get<int>()};
    return {};
  }
  static nlohmann::json write(const ParticleBurst& v) { return {v.time, v.count}; }
};

}  // namespace zq
