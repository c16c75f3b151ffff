// Places a widget inside its parent's rectangle. The anchors mark a region of the parent
// (fractions of its size); the widget's rectangle is that region grown by sizeDelta, and its
// pivot (a fraction of its own size) sits at anchoredPosition from the anchors' reference
// point. The parent is the nearest ancestor with a RectTransform or the Canvas, which covers
// the screen. The object's Transform keeps its scene role; of it, only the local scale (x, y)
// applies here, scaling the widget and its children about the pivot.
//
// Units: canvas units in the parent's space; screen results in pixels, bottom-left origin.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UiRect.h"

namespace zq {

class Canvas;

class RectTransform : public Component {
 public:
  glm::vec2 anchorMin{0.5f, 0.5f};
  glm::vec2 anchorMax{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};
  glm::vec2 anchoredPosition{0.0f, 0.0f};  // canvas units
  glm::vec2 sizeDelta{100.0f, 100.0f};     // canvas units

  /// The rectangle in its own space: the pivot at (0, 0), canvas units.
  UiRect rect() const;
  glm::vec2 size() const { return rect().size(); }
  /// The rectangle on screen (pixels).
  UiRect screenRect() const;
  /// The pivot's screen position (pixels).
  glm::vec2 screenPosition() const;
  /// Moves the widget so its pivot is at `pixels` (changes anchoredPosition).
  void setScreenPosition(glm::vec2 pixels);
  /// The pivot's position in the root canvas's units, from its bottom-left corner.
  glm::vec2 canvasPosition() const;
  /// Moves the widget so its pivot is at `position` (root canvas units; changes anchoredPosition).
  void setCanvasPosition(glm::vec2 position);
  /// Pixels per local unit on each axis (the canvas scale times the scales down the tree).
  glm::vec2 screenScale() const;
  /// The root canvas this widget is drawn on, or nullptr.
  Canvas* canvas() const;

  /// Sets sizeDelta so the rectangle has `size` with the current anchors.
  void setSize(glm::vec2 size);

  /// Where a widget's local space lies on screen: local (0, 0) at `origin` (pixels), `scale`
  /// pixels per unit, and its rectangle in local units.
  struct ScreenFrame {
    glm::vec2 origin{0.0f};
    glm::vec2 scale{1.0f};
    UiRect local;
  };
  /// The frame of any object: its own if it has a RectTransform or Canvas, else its parent's
  /// (the whole screen at one pixel per unit for an object on no canvas).
  static ScreenFrame frameOf(const SceneObject& o);

  static void describe(Describer<RectTransform>& d);
};

}  // namespace zq
