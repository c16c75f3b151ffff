// The direction a slider or a scroll bar runs in, and where a pointer falls along its track.
#pragma once

#include <glm/glm.hpp>

namespace zq {

class RectTransform;

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

/// 0 (x) for the horizontal directions, 1 (y) for the vertical ones.
int axisOf(SliderDirection d);
/// The value grows towards the left or downwards.
bool isReversed(SliderDirection d);
/// The rectangle of `rect`'s parent object, or nullptr.
RectTransform* parentRectOf(const RectTransform* rect);
/// Where `screenPoint` falls along `track` in direction `d`: 0 at its start, 1 at its end, beyond
/// 0..1 outside. False when the point cannot be placed on the track or the track has no length.
bool trackFraction(const RectTransform& track, glm::vec2 screenPoint, SliderDirection d, float& fraction);

}  // namespace zq
