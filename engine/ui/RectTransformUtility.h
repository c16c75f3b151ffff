// Converting between screen points and a widget's rectangle.
#pragma once

#include <glm/glm.hpp>

namespace zq {

class RectTransform;

/// The screen point (pixels, bottom-left origin) in `rect`'s local space, where the pivot is
/// (0, 0) and units are canvas units. False, leaving `local` as it was, when the widget is
/// scaled to nothing (the point cannot be placed on it).
bool screenPointToLocalPoint(const RectTransform& rect, glm::vec2 screenPoint, glm::vec2& local);
/// The widget's local point on screen (pixels).
glm::vec2 localPointToScreenPoint(const RectTransform& rect, glm::vec2 local);
/// The screen point lies on the widget's rectangle.
bool rectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint);

}  // namespace zq
