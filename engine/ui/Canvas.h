// The root of a screen-space user interface. It covers the whole screen; its children lay
// themselves out with RectTransforms in canvas units, which the canvas maps to pixels by its
// scale. Canvases draw in ascending sort order (a higher order is drawn later, on top); a
// canvas inside another canvas is part of that one and its own sort order is not used.
#pragma once

#include <glm/glm.hpp>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class Graphic;

enum class CanvasScaleMode {
  ConstantPixelSize = 0,    // one canvas unit is scaleFactor pixels
  ScaleWithScreenSize = 1,  // the reference resolution is fitted to the screen
};

class Canvas : public Component {
 public:
  CanvasScaleMode scaleMode = CanvasScaleMode::ConstantPixelSize;
  /// Layout size the interface was made for (canvas units), with ScaleWithScreenSize.
  glm::vec2 referenceResolution{800.0f, 600.0f};
  /// With ScaleWithScreenSize: 0 fits the width, 1 the height, between blends the two.
  float matchWidthOrHeight = 0.0f;
  /// Pixels per canvas unit with ConstantPixelSize.
  float scaleFactor = 1.0f;
  int sortOrder = 0;
  /// Canvas units per world unit: a widget's world position is its canvas position divided by
  /// this, so offsets and targets given in world units (tweens, coin bursts) move widgets too.
  float worldScale = 100.0f;

  /// Pixels per canvas unit on the current screen.
  float scale() const;
  /// Screen size in pixels (the world's InputState; 1280 x 720 without one).
  glm::vec2 screenSize() const;
  /// The same for any object.
  static glm::vec2 screenSizeOf(const SceneObject& o);
  /// The canvas area in canvas units.
  glm::vec2 size() const { return screenSize() / scale(); }
  /// No canvas above this one.
  bool isRootCanvas() const;
  /// The outermost canvas this one belongs to (itself when it is a root).
  Canvas& rootCanvas();
  /// Every active and enabled Graphic under this canvas in drawing order: depth first, a parent
  /// before its children, siblings in order, so later entries are drawn on top. Appends to `out`.
  void collectGraphics(std::vector<Graphic*>& out) const;

  void onEnable() override;
  void onDisable() override;

  static void describe(Describer<Canvas>& d);
};

}  // namespace zq
