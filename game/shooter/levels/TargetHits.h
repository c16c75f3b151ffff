// Where a weapon's ray hit reaches the target level: a skull target on the hit object takes
// the hit (Destructable::DeductHealth), the witch raises her shield (WitchHit::EnableShield).
// Anything else is left alone.
#pragma once

namespace zq {
class SceneObject;
}

namespace zq::Strikeframe {

void hitTargetLevelObject(SceneObject& hit);

}  // namespace zq::Strikeframe
