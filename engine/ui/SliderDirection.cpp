/*
 * Reduces the four directions to an axis and a sign, and uses both to turn a screen point into a
 * fraction of a track for sliders and scroll bars.
 */
#include "engine/ui/SliderDirection.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace zq {

int axisOf(SliderDirection d) { return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft ? 0 : 1; }

bool isReversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }

RectTransform* parentRectOf(const RectTransform* rect) {
  const SceneObject* parent = rect ? rect->object().parent() : nullptr;
  return parent ? parent->getComponent<RectTransform>() : nullptr;
}

bool trackFraction(const RectTransform& track, glm::vec2 screenPoint, SliderDirection d, float& fraction) {
  glm::vec2 local;
  if (!screenPointToLocalPoint(track, screenPoint, local)) return false;
  const UiRect r = track.rect();
  const int axis = axisOf(d);
  const float extent = r.size()[axis];
  if (extent <= 0.0f) return false;
  // Left unclamped: a track starting at -50 and 200 long puts local 0 at 0.25, or 0.75 when
  // reversed, and local 200 at 1.25.
  const float n = (local[axis] - r.min()[axis]) / extent;
  fraction = isReversed(d) ? 1.0f - n : n;
  return true;
}

}  // namespace zq
