// Pointer events from the UI event system to widgets. A component that wants them derives from
// the handler interfaces it needs next to Component:
//
//   class VirtualJoystick : public Component, public PointerDownHandler, public DragHandler,
//                           public PointerUpHandler { ... };
//
// The event goes to the first object, from the one under the pointer up through its parents,
// that has an active and enabled component handling it; every such component on that object
// gets it. Enter and exit go to each object between the old and the new hovered object and
// their common parent.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace zq {

struct PointerEventData {
  int pointerId = -1;              // kMousePointerId for the mouse, else the touch's finger id
  glm::vec2 position{0.0f};        // screen pixels, bottom-left origin
  glm::vec2 delta{0.0f};           // pixels moved this frame
  glm::vec2 pressPosition{0.0f};   // where the press began
  bool dragging = false;
  bool eligibleForClick = false;
  /// Whether a drag waits until the pointer moved the system's drag threshold; a handler may
  /// clear it in onInitializePotentialDrag to get drags at once (sliders, joysticks).
  bool useDragThreshold = true;
  Ref<SceneObject> pointerEnter;     // the raycast target under the pointer
  Ref<SceneObject> pointerPress;     // the object that took the press
  Ref<SceneObject> rawPointerPress;  // the raycast target that was pressed
  Ref<SceneObject> pointerDrag;      // the object receiving drag events
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void onPointerDown(PointerEventData& e) = 0;
};
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void onPointerUp(PointerEventData& e) = 0;
};
/// Pressed and released on the same object.
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void onPointerClick(PointerEventData& e) = 0;
};
class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void onPointerEnter(PointerEventData& e) = 0;
};
class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void onPointerExit(PointerEventData& e) = 0;
};
/// On press, to the object that would receive drags.
class InitializePotentialDragHandler {
 public:
  virtual ~InitializePotentialDragHandler() = default;
  virtual void onInitializePotentialDrag(PointerEventData& e) = 0;
};
class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void onBeginDrag(PointerEventData& e) = 0;
};
/// Every frame the pressed pointer moves once the drag has begun.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void onDrag(PointerEventData& e) = 0;
};
class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void onEndDrag(PointerEventData& e) = 0;
};

}  // namespace zq
