// What the floor switches share: their two colours, painting the switch's own material, and
// the null-safe calls on the sounds and animators a scene may leave out.
#pragma once

#include <glm/glm.hpp>

#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"

namespace zq::switchparts {

/// The main colour of a pressed switch.
inline constexpr glm::vec4 kPressed{0.0f, 1.0f, 0.0f, 1.0f};
/// The main colour of a timed switch whose gate closed again.
inline constexpr glm::vec4 kClosedAgain{1.0f, 0.0f, 0.0f, 1.0f};

inline void paint(SceneObject& sw, const glm::vec4& colour) {
  if (MeshRenderer* r = sw.getComponent<MeshRenderer>()) r->setColor("_Color", colour);
}

inline void play(const Ref<AudioSource>& sound) {
  if (AudioSource* s = sound.get()) s->play();
}

inline void trigger(const Ref<Animator>& animator, std::string_view name) {
  if (Animator* a = animator.get()) a->setTrigger(name);
}

/// The trigger on both wings of a gate (or both halves of a bridge).
inline void trigger(const Ref<Animator>& first, const Ref<Animator>& second, std::string_view name) {
  trigger(first, name);
  trigger(second, name);
}

/// What a gate or bridge switch does as the ball enters: both sounds and "Open" on both parts.
inline void openBoth(const Ref<Animator>& first, const Ref<Animator>& second, const Ref<AudioSource>& door,
                     const Ref<AudioSource>& button) {
  play(door);
  play(button);
  trigger(first, second, "Open");
}

/// What its countdown does: red, the door sound and "Close" on both parts.
inline void closeBoth(SceneObject& sw, const Ref<Animator>& first, const Ref<Animator>& second,
                      const Ref<AudioSource>& door) {
  paint(sw, kClosedAgain);
  play(door);
  trigger(first, second, "Close");
}

}  // namespace zq::switchparts
