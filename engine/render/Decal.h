// A mark on a surface (a bullet hole, a scorch): a flat rectangle in the object's local X-Y
// plane, seen from its +Z side, drawn over whatever it lies on with a depth offset so it never
// fights the surface. Its size is in metres whatever the scale of the surface it is attached to.
//
// Decals come from templates placed at a hit (Decal::place); with a `lifetime` a copy ends after
// that many seconds of game time and is recycled, so sustained fire keeps the number of marks at
// about fire rate x lifetime and allocates nothing once the first copies exist.
//
// Scene fields: "size" ([width, height], m), "material" (content/materials.json), "color"
// (multiplies the material's), "lifetime" (s, 0 stays).
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

struct SceneTemplate;

class Decal : public Component {
 public:
  glm::vec2 size{0.1f, 0.1f};
  std::string material;
  glm::vec4 color{1.0f};
  float lifetime = 0.0f;

  /// A copy of `decal` at `point`, its +Z along the surface `normal`, attached to `surface`
  /// (when given) so it moves with it. The copy, or null when the template does not build.
  static SceneObject* place(World& world, const SceneTemplate& decal, const glm::vec3& point, const glm::vec3& normal,
                            SceneObject* surface);
  /// The rotation that turns +Z onto `normal`.
  static glm::quat facing(const glm::vec3& normal);

  void onEnable() override;
  void update() override;

  static void describe(Describer<Decal>& d);

 private:
  double placedAt_ = 0.0;
};

}  // namespace zq
