// Positions in world units for any object: a scene object's transform position, or for a widget
// on a canvas its canvas position divided by the canvas's worldScale (z is 0). Code that moves
// things by world offsets (tweens, coin bursts, flying rewards) works for 3D objects and widgets
// alike through these two calls.
#pragma once

#include <glm/glm.hpp>

namespace zq {

class SceneObject;

namespace Placement {
/// The object's position in world units.
glm::vec3 position(const SceneObject& object);
/// Puts the object at `world` (world units); a widget ignores z.
void setPosition(SceneObject& object, const glm::vec3& world);
}  // namespace Placement

}  // namespace zq
