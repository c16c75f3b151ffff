// Draws a mesh with a material. Headless it is data: the platform renderer reads the mesh
// name, the material name and the per-renderer colour overrides.
#pragma once

#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class MeshRenderer : public Component {
 public:
  std::string mesh = "cube";   // built-in shape ("cube", "sphere", "cylinder", "capsule", "plane") or a mesh file
  std::string material;        // material name in content/materials.json
  glm::vec4 color{1.0f};       // the material's main colour ("_Color") as this renderer shows it
  glm::vec3 size{1.0f};        // the mesh's extent in the object's local units (built-in shapes are 1 m)
  glm::vec3 center{0.0f};      // where the mesh's centre sits in the object's local units
  bool visible = true;

  /// Gives the renderer another material; its colour starts from the material's own again.
  void setMaterial(const std::string& name);
  /// Sets a colour property of this renderer's material instance ("_Color" is the main colour).
  void setColor(std::string_view property, const glm::vec4& value);
  glm::vec4 getColor(std::string_view property) const;
  /// How many times the material was changed (tests).
  int materialChanges() const { return materialChanges_; }

  static void describe(Describer<MeshRenderer>& d);

 private:
  struct ColorProperty {
    std::string name;
    glm::vec4 value;
  };
  std::vector<ColorProperty> extraColors_;
  int materialChanges_ = 0;
};

}  // namespace zq
