/*
 * Ramps m_Offset linearly to BobAmount and back, for Offset to read between physics steps.
 */
#include "game/shooter/player/NGLerpControlledBob.h"

#include <glm/glm.hpp>

#include "engine/time/Time.h"

namespace zq::Strikeframe {

Routine NGLerpControlledBob::DoBobCycle(const Time& time) {
  float t = 0.0f;
  while (t < BobDuration) {
    m_Offset = glm::mix(0.0f, BobAmount, t / BobDuration);
    t += time.physicsStep();
    co_await nextPhysicsStep();
  }
  t = 0.0f;
  while (t < BobDuration) {
    m_Offset = glm::mix(BobAmount, 0.0f, t / BobDuration);
    t += time.physicsStep();
    co_await nextPhysicsStep();
  }
  // The second ramp's last step stops short of 0, so the end is set outright.
  m_Offset = 0.0f;
}

}  // namespace zq::Strikeframe
