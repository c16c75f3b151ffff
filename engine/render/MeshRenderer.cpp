/*
 * Stores the colour overrides of one renderer: "_Color" lives in the public color field, other
 * properties in a list searched by name.
 */
#include "engine/render/MeshRenderer.h"

namespace zq {

// The overrides belonged to the old material, so all of them go. Setting the same name again also
// resets them and counts as a change.
void MeshRenderer::setMaterial(const std::string& name) {
  material = name;
  color = glm::vec4(1.0f);
  extraColors_.clear();
  ++materialChanges_;
}

void MeshRenderer::setColor(std::string_view property, const glm::vec4& value) {
  if (property == "_Color") {
    color = value;
    return;
  }
  for (ColorProperty& p : extraColors_) {
    if (p.name == property) {
      p.value = value;
      return;
    }
  }
  extraColors_.push_back({std::string(property), value});
}

// A property that was never set reads as white, just like one set to white.
glm::vec4 MeshRenderer::getColor(std::string_view property) const {
  if (property == "_Color") return color;
  for (const ColorProperty& p : extraColors_) {
    if (p.name == property) return p.value;
  }
  return glm::vec4(1.0f);
}

void MeshRenderer::describe(Describer<MeshRenderer>& d) {
  d.field("mesh", &MeshRenderer::mesh)
      .field("material", &MeshRenderer::material)
      .field("color", &MeshRenderer::color)
      .field("size", &MeshRenderer::size)
      .field("center", &MeshRenderer::center)
      .field("visible", &MeshRenderer::visible);
}

}  // namespace zq
