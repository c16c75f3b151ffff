// content/materials.json: the looks that MeshRenderers, skies and particle effects name.
//
//   { "materials": { "Track": { "color": [0.5, 0.5, 0.55, 1], "texture": "track.png",
//                               "emission": [0, 0, 0], "specular": 0.2 } },
//     "skies":     { "Day": { "top": [0.3, 0.5, 0.9], "horizon": [0.8, 0.9, 1], "bottom": [0.4, 0.4, 0.45] } },
//     "particles": { "ElectricHit": { "color": [0.55, 0.85, 1, 1], "additive": true } } }
//
// Every key but "color" (and a sky's "horizon") is optional. A material whose colour alpha is
// below 1 is drawn see-through; textures live in content/textures/.
#pragma once

#include <glm/glm.hpp>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zq {

struct Material {
  glm::vec4 color{1.0f};         // multiplied with the texture and the renderer's own colour
  std::string texture;           // file name under content/textures/, or empty
  glm::vec3 emission{0.0f};      // added after lighting: the surface glows in the dark
  float specular = 0.0f;         // strength of the sun's highlight, 0 to 1
};

struct SkyLook {
  glm::vec3 top{0.0f};           // straight up
  glm::vec3 horizon{0.0f};
  glm::vec3 bottom{0.0f};        // straight down
};

// How a particle effect's preset draws its particles (the effect simulates them).
struct ParticleLook {
  glm::vec4 color{1.0f};         // multiplied with each particle's own colour
  bool additive = false;         // adds light (sparks, electricity) instead of covering
};

class MaterialLibrary {
 public:
  /// Reads the text of materials.json. Each problem adds one line naming `path` and the
  /// entry to `errors`; the entries without problems are kept. False when the text is not a
  /// JSON object at all.
  bool parse(std::string_view text, const std::string& path, std::vector<std::string>& errors);

  const Material* material(std::string_view name) const { return find(materials_, name); }
  const SkyLook* sky(std::string_view name) const { return find(skies_, name); }
  const ParticleLook* particles(std::string_view name) const { return find(particles_, name); }
  std::size_t materialCount() const { return materials_.size(); }

 private:
  template <class T>
  static const T* find(const std::map<std::string, T, std::less<>>& map, std::string_view name) {
    auto it = map.find(name);
    return it == map.end() ? nullptr : &it->second;
  }

  std::map<std::string, Material, std::less<>> materials_;
  std::map<std::string, SkyLook, std::less<>> skies_;
  std::map<std::string, ParticleLook, std::less<>> particles_;
};

}  // namespace zq
