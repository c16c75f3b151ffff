/*
 * Reads and writes an object's position in world units, choosing between canvas position and
 * transform. Both calls choose through onCanvas, so a value read can be written back the same way.
 */
#include "engine/ui/Placement.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace zq {
namespace {

// The widget and its root canvas, when the object is laid out on one.
struct OnCanvas {
  RectTransform* rect = nullptr;
  float worldScale = 1.0f;
};

// A null rect sends the caller to the transform: the object has no RectTransform, or no enabled
// canvas above it.
OnCanvas onCanvas(const SceneObject& object) {
  RectTransform* rect = object.getComponent<RectTransform>();
  if (!rect) return {};
  const Canvas* canvas = rect->canvas();
  if (!canvas) return {};
  // A worldScale near or below zero counts as 1, which keeps the division finite.
  return {rect, canvas->worldScale > 1e-6f ? canvas->worldScale : 1.0f};
}

}  // namespace

namespace Placement {

glm::vec3 position(const SceneObject& object) {
  if (const OnCanvas w = onCanvas(object); w.rect) return glm::vec3(w.rect->canvasPosition() / w.worldScale, 0.0f);
  return object.transform().position();
}

void setPosition(SceneObject& object, const glm::vec3& world) {
  if (const OnCanvas w = onCanvas(object); w.rect) {
    w.rect->setCanvasPosition(glm::vec2(world) * w.worldScale);
    return;
  }
  object.transform().setPosition(world);
}

}  // namespace Placement
}  // namespace zq
