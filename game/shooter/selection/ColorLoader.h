// The painted part of a gun: ColorPicker sets its main colour on the renderer it names (or
// the one on its own object).
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"

namespace zq::Strikeframe {

class ColorLoader : public Component {
 public:
  Ref<MeshRenderer> target;

  void setColor(const glm::vec4& colour);

  static void describe(Describer<ColorLoader>& d) { d.field("target", &ColorLoader::target); }
};

}  // namespace zq::Strikeframe
