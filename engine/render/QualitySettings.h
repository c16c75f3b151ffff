// Graphics quality and render options the renderer reads: the quality levels (built in, or the
// table of content/quality.json), resolution, anti-aliasing, texture limit, vertical sync,
// fog, ambient light and sky.
#pragma once

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace zq {

class World;

/// What one quality level gives.
struct QualityLevel {
  std::string name;
  int shadowMapSize = 0;        // (texels a side) 0: no shadows
  float shadowDistance = 0.0f;  // (m ahead of the camera) that shadows reach
  int shadowTaps = 1;           // shadow map lookups per pixel: 1 or 4
  int particleLimit = 4096;     // particles drawn a frame at the most
  // Brought by a switch with its expensive changes only.
  int antiAliasing = 0;
  int textureLimit = 0;
  bool verticalSync = true;
};

class QualitySettings {
 public:
  QualitySettings();

  /// The world's settings, created on first use.
  static QualitySettings& of(World& world);

  const std::vector<std::string>& levelNames() const { return names_; }
  const std::vector<QualityLevel>& levels() const { return levels_; }
  int level() const { return level_; }
  const QualityLevel& current() const { return levels_[static_cast<std::size_t>(level_)]; }
  /// Sets the quality level; out-of-range values are clamped to the known levels. With the
  /// expensive changes the level's anti-aliasing, texture limit and vertical sync apply too.
  void setLevel(int level, bool applyExpensiveChanges = false);
  /// Replaces the levels with the table of a content/quality.json text. False, keeping the
  /// table as it was, with the reason in `error`.
  bool loadLevels(const std::string& jsonText, std::string& error);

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
  std::vector<QualityLevel> levels_;
  std::vector<std::string> names_;
  int level_ = 3;
};

}  // namespace zq
