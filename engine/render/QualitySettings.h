// Graphics quality and render options the renderer reads: the quality level and its names,
// resolution, anti-aliasing, texture limit, vertical sync, fog, ambient light and sky.
#pragma once

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace zq {

class World;

class QualitySettings {
 public:
  /// The world's settings, created on first use.
  static QualitySettings& of(World& world);

  const std::vector<std::string>& levelNames() const { return names_; }
  int level() const { return level_; }
  /// Sets the quality level; out-of-range values are clamped to the known levels.
  void setLevel(int level);

  int antiAliasing = 0;         // samples: 0, 2, 4, 8
  int textureLimit = 0;         // 0 full size, 1 half, 2 quarter
  bool verticalSync = true;
  int width = 1280;             // (px) the window's size when not fullscreen
  int height = 720;             // (px)
  bool fullscreen = false;      // the window fills the screen
  bool fog = false;
  glm::vec4 fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  float fogDensity = 0.01f;     // exponential squared fog: visibility exp(-(density * distance)^2)
  glm::vec4 ambientLight{0.42f, 0.44f, 0.5f, 1.0f};  // light from the sky on surfaces facing up
  std::string skybox;           // a sky material in content/materials.json; empty: the camera's background

 private:
  std::vector<std::string> names_{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
  int level_ = 3;
};

}  // namespace zq
