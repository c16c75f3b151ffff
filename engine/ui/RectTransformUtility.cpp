/*
 * Converts points both ways between screen pixels and a widget's local space, using the frame from
 * RectTransform::frameOf.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace zq {

bool screenPointToLocalPoint(const RectTransform& rect, glm::vec2 screenPoint, glm::vec2& local) {
  const RectTransform::ScreenFrame f = RectTransform::frameOf(rect.object());
  if (std::fabs(f.scale.x) < 1e-12f || std::fabs(f.scale.y) < 1e-12f) return false;
  // With origin (100, 100) and scale 2, screen point (140, 100) becomes local (20, 0).
  local = (screenPoint - f.origin) / f.scale;
  return true;
}

glm::vec2 localPointToScreenPoint(const RectTransform& rect, glm::vec2 local) {
  const RectTransform::ScreenFrame f = RectTransform::frameOf(rect.object());
  return f.origin + local * f.scale;
}

bool rectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint) {
  return rect.screenRect().contains(screenPoint);
}

}  // namespace zq
