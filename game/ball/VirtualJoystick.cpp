/*
 * Turns pointer events into a stored direction and a knob offset. Presses and drags both go
 * through follow(), which converts the screen point to the background's local space, scales each
 * axis and stores the result; release writes zero to both. awake() has to find the images first,
 * since without a background follow() returns early and the last direction stands.
 */
#include "game/ball/VirtualJoystick.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace zq {

namespace {

// -1 to 1 across the background, measured from its pivot corner.
float axisValue(float local, float size, float pivot) {
  // With size 200 and pivot 0, local 150 gives 0.75 and so 0.5; with pivot 1, local runs from -200
  // to 0, and -50 also gives 0.5.
  const float fraction = local / size;
  return pivot == 1.0f ? 2.0f * fraction + 1.0f : 2.0f * fraction - 1.0f;
}

RectTransform* rectOf(const Ref<Image>& image) {
  const Image* i = image.get();
  return i ? i->object().getComponent<RectTransform>() : nullptr;
}

}  // namespace

void VirtualJoystick::awake() {
  bgImg = object().getComponent<Image>();
  if (Transform* knob = transform().child(0)) joystickImg = knob->object().getComponent<Image>();
}

void VirtualJoystick::onPointerDown(PointerEventData& e) { follow(e); }

void VirtualJoystick::onInitializePotentialDrag(PointerEventData& e) {
  // The knob follows the finger from the first pixel.
  e.useDragThreshold = false;
}

void VirtualJoystick::onDrag(PointerEventData& e) { follow(e); }

void VirtualJoystick::onPointerUp(PointerEventData&) {
  inputVector_ = glm::vec3(0.0f);
  placeKnob(glm::vec2(0.0f));
}

void VirtualJoystick::follow(const PointerEventData& e) {
  const RectTransform* background = rectOf(bgImg);
  glm::vec2 local;
  if (!background || !screenPointToLocalPoint(*background, e.position, local)) return;
  const glm::vec2 size = background->size();
  // axisValue divides by the size.
  if (size.x == 0.0f || size.y == 0.0f) return;

  float x = axisValue(local.x, size.x, background->pivot.x);
  float z = axisValue(local.y, size.y, background->pivot.y);
  if (axes_ == Axes::HorizontalOnly) z = 0.0f;
  if (axes_ == Axes::VerticalOnly) x = 0.0f;
  glm::vec3 direction(x, 0.0f, z);
  const float length = glm::length(direction);
  // Only long vectors are shortened: a corner (1, 0, 1) becomes about (0.71, 0, 0.71), while a
  // half push stays a half.
  if (length > 1.0f) direction = length > 0.00001f ? direction / length : glm::vec3(0.0f);
  inputVector_ = direction;
  placeKnob(glm::vec2(direction.x * size.x / 3.0f, direction.z * size.y / 3.0f));
}

void VirtualJoystick::placeKnob(glm::vec2 offset) {
  if (RectTransform* knob = rectOf(joystickImg)) knob->anchoredPosition = offset;
}

}  // namespace zq
