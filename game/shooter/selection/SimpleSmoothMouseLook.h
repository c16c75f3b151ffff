// The smoothed look of a shooter camera, driven while the on-screen "move" pad is held: the raw
// "Mouse X" and "Mouse Y" axes, scaled and eased toward over `smoothing` passes, add up to an
// absolute turn; the pitch turns this object about its start orientation's right axis, the yaw
// turns the character body (or, without one, this object) about its up axis. Each axis is
// clamped when its clampInDegrees is under 360 (the pitch from the next pass on).
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/ImmediateGui.h"

namespace zq::Strikeframe {

class SimpleSmoothMouseLook : public Component {
 public:
  glm::vec2 clampInDegrees{360.0f, 180.0f};
  glm::vec2 sensitivity{2.0f, 2.0f};
  glm::vec2 smoothing{3.0f, 3.0f};
  float minimumX = -90.0f;
  float maximumX = 90.0f;
  float minimumY = -60.0f;
  float maximumY = 60.0f;
  /// Takes the yaw when set.
  Ref<SceneObject> characterBody;
  /// Start orientations (Euler degrees), taken at start.
  glm::vec3 targetDirection{0.0f};
  glm::vec3 targetCharacterDirection{0.0f};

  /// The "move" pad, in screen pixels from the top-left.
  static constexpr GuiPixelRect kMovePad{580.0f, 580.0f, 580.0f, 590.0f};

  void start() override;
  void onGui() override;

  /// One pass of the look with these raw axis values.
  void look(const glm::vec2& rawMouse);

  const glm::vec2& mouseAbsolute() const { return _mouseAbsolute; }

  static void describe(Describer<SimpleSmoothMouseLook>& d);

 private:
  glm::vec2 _mouseAbsolute{0.0f};
  glm::vec2 _smoothMouse{0.0f};
};

}  // namespace zq::Strikeframe
