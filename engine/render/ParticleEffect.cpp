/*
 * Simulates particles on the CPU. Each update first ages and moves the live particles, then
 * emitDue() works out from the world clock which bursts and how many rate particles fall into this
 * frame and passes the counts to emit(). play() resets the emission state that emitDue() advances:
 * start time, cycle, position in the cycle and owed fraction. Particles need no emitter once born,
 * so they go on after emission ends.
 */
#include "engine/render/ParticleEffect.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace zq {
namespace {

constexpr float kGravity = 9.81f;  // (m / s^2)

// A unit vector within `halfAngle` degrees of the unit `axis`, uniform over the cap.
glm::vec3 coneDirection(const glm::vec3& axis, float halfAngle, Random& random) {
  // Equal steps in the cosine cover equal areas of the sphere, so drawing it evenly spreads
  // directions evenly; drawing the angle would crowd them at the axis. A half-angle of 0 gives
  // cosMax 1, so the axis itself.
  const float cosMax = std::cos(glm::radians(std::clamp(halfAngle, 0.0f, 180.0f)));
  const float cosTheta = random.range(cosMax, 1.0f);
  const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
  const float phi = random.range(0.0f, glm::two_pi<float>());
  // The helper must not be nearly parallel to the axis, or the cross product would shrink to zero
  // and could not be normalized.
  const glm::vec3 helper = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
  const glm::vec3 u = glm::normalize(glm::cross(helper, axis));
  const glm::vec3 v = glm::cross(axis, u);
  return cosTheta * axis + sinTheta * (std::cos(phi) * u + std::sin(phi) * v);
}

}  // namespace

void ParticleEffect::awake() {
  if (!sizeOverLife.file.empty() && object().world()) {
    std::string error;
    if (!AnimationLibrary::of(world()).resolve(sizeOverLife, error)) {
      Log::warning("ParticleEffect on '{}': sizeOverLife: {}; the size stays constant", object().path(), error);
    }
  }
  reserve();
}

void ParticleEffect::reserve() {
  // Writes the clamped limit back to the public field, so emit() can cast it without meeting a
  // negative value.
  maxParticles = std::clamp(maxParticles, 0, kParticleLimit);
  particles_.reserve(static_cast<std::size_t>(maxParticles));
}

void ParticleEffect::play() {
  ++playCount_;
  playing_ = true;
  startedAt_ = object().world() ? world().time().time() : 0.0;
  // Below zero, because bursts fire for times strictly after this one; starting at 0 would lose a
  // burst at time 0.
  cycleTime_ = -1.0;
  cycle_ = 0;
  owed_ = 0.0f;
  reserve();  // a scene or script may have raised the limit since awake
}

bool ParticleEffect::isPlaying() const {
  if (!playing_) return false;
  // Without a world there is no clock to measure duration against. With one, this turns false by
  // time alone, even before update() clears playing_.
  if (loop || !object().world()) return true;
  return world().time().time() - startedAt_ < duration;
}

void ParticleEffect::emit(int count) {
  const Transform& t = transform();
  const glm::vec3 origin = t.position();
  const glm::vec3 axisLength = direction;
  // A zero direction cannot be normalized and falls back to straight up.
  const glm::vec3 axis = glm::length(axisLength) > 1e-6f ? glm::normalize(axisLength) : glm::vec3(0, 1, 0);
  const glm::quat rotation = t.rotation();
  Random& random = world().random();
  // Particles that find no room are dropped; nothing carries them over to a later frame.
  for (int i = 0; i < count && particles_.size() < static_cast<std::size_t>(maxParticles); ++i) {
    Particle p;
    p.position = origin;
    p.velocity = rotation * coneDirection(axis, spread, random) * speed;
    p.color = startColor;
    p.size = size * (sizeOverLife.curve.empty() ? 1.0f : sizeOverLife.curve.evaluate(0.0f));
    p.lifetime = lifetime;
    particles_.push_back(p);
  }
}

void ParticleEffect::emitDue(float dt) {
  const double elapsed = world().time().time() - startedAt_;
  const bool cycling = loop && duration > 0.0f;
  // With duration 1 and elapsed going from 0.9 to 1.05, cycle becomes 1 and now 0.05. A burst at
  // 0.95 then fires from the ended cycle, and one at 0 from the new one.
  const long cycle = cycling ? static_cast<long>(std::floor(elapsed / duration)) : 0;
  const double now = cycling ? elapsed - static_cast<double>(cycle) * duration : std::min<double>(elapsed, duration);
  auto burstsIn = [this](double from, double to) {
    for (const ParticleBurst& b : bursts) {
      if (b.time > from && b.time <= to) emit(b.count);
    }
  };
  if (cycle != cycle_) {
    burstsIn(cycleTime_, duration);  // the rest of the cycle that ended
    cycleTime_ = -1.0;
    cycle_ = cycle;
  }
  burstsIn(cycleTime_, now);
  cycleTime_ = now;
  // Checked after the bursts, so one placed exactly at duration still fires.
  if (!loop && elapsed >= duration) {
    playing_ = false;
    return;
  }
  // Bounded, so a huge rate cannot overflow the count; the limit caps the particles anyway.
  owed_ = std::clamp(owed_ + rate * dt, 0.0f, static_cast<float>(kParticleLimit));
  // Only whole particles leave and the fraction is kept: rate 10 at 0.016 s adds 0.16 a frame, so
  // the seventh frame reaches 1.12, emits one and keeps 0.12.
  const int due = static_cast<int>(owed_);
  owed_ -= static_cast<float>(due);
  emit(due);
}

void ParticleEffect::update() {
  const float dt = world().time().deltaTime();
  const glm::vec3 fall(0.0f, -kGravity * gravity, 0.0f);
  for (std::size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The last particle fills the gap, so removal is cheap but order is not kept. i stays put,
      // as the particle moved here has not been updated yet.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    p.velocity += fall * dt;
    p.position += p.velocity * dt;
    const float life = p.lifetime > 0.0f ? p.age / p.lifetime : 1.0f;
    p.color = glm::mix(startColor, endColor, life);
    p.size = size * (sizeOverLife.curve.empty() ? 1.0f : sizeOverLife.curve.evaluate(life));
    ++i;
  }
  // New particles start this frame where they are born; they move from the next frame on.
  if (playing_) emitDue(dt);
}

void ParticleEffect::describe(Describer<ParticleEffect>& d) {
  d.field("preset", &ParticleEffect::preset)
      .field("duration", &ParticleEffect::duration)
      .field("loop", &ParticleEffect::loop)
      .field("playOnAwake", &ParticleEffect::playOnAwake)
      .field("rate", &ParticleEffect::rate)
      .field("bursts", &ParticleEffect::bursts)
      .field("maxParticles", &ParticleEffect::maxParticles)
      .field("lifetime", &ParticleEffect::lifetime)
      .field("speed", &ParticleEffect::speed)
      .field("direction", &ParticleEffect::direction)
      .field("spread", &ParticleEffect::spread)
      .field("gravity", &ParticleEffect::gravity)
      .field("startColor", &ParticleEffect::startColor)
      .field("endColor", &ParticleEffect::endColor)
      .field("size", &ParticleEffect::size)
      .field("sizeOverLife", &ParticleEffect::sizeOverLife)
      .operation("Play", &ParticleEffect::play)
      .operation("Stop", &ParticleEffect::stop);
}

}  // namespace zq
