// Paints the selected gun: SetColor(id) saves the choice under "CarColor" + the gun in
// "CarID" and puts colour `id` on the ColorLoader of the gun player tagged "Player".
#pragma once

#include <glm/glm.hpp>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq::Strikeframe {

class ColorPicker : public Component {
 public:
  std::vector<glm::vec4> Colors;

  void SetColor(int id);

  static void describe(Describer<ColorPicker>& d) {
    d.field("Colors", &ColorPicker::Colors).operation("SetColor", &ColorPicker::SetColor);
  }
};

}  // namespace zq::Strikeframe
