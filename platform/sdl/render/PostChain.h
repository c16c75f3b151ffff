// The camera's post-effects, drawn from the scene's colour and depth textures into the window:
// sun shafts, then bloom, then colour grading. Each pass is a full-screen triangle; the images
// between passes are kept and rebuilt only when the frame's size changes.
#pragma once

#include <glm/glm.hpp>

#include <array>
#include <string>
#include <unordered_map>

#include "platform/sdl/render/GlProgram.h"

namespace zq {

class Bloom;
class ColorGrading;
class SunShafts;

/// The effects of this frame's camera; null for one that is missing, off or shows nothing now.
struct PostEffects {
  const SunShafts* shafts = nullptr;
  glm::vec2 sunOnScreen{0.5f};  // viewport 0-1
  float shaftFade = 0.0f;       // 0 none, 1 full
  const Bloom* bloom = nullptr;
  const ColorGrading* grading = nullptr;

  bool any() const { return shafts || bloom || grading; }
};

class PostChain {
 public:
  PostChain() = default;
  ~PostChain();
  PostChain(const PostChain&) = delete;
  PostChain& operator=(const PostChain&) = delete;

  /// Builds the passes' shaders; false with the failing one named in `error`.
  bool init(const std::string& contentDir, const char* versionLine, std::string& error);
  /// Drops grading when its lookup texture cannot be had (said once per file), so the
  /// frame renders without it.
  void settle(PostEffects& effects);
  /// Draws the effects from the scene's textures into framebuffer `output` (the window's by
  /// default); the number of full-screen passes drawn.
  int draw(const PostEffects& effects, unsigned sceneColor, unsigned sceneDepth, glm::ivec2 size, unsigned output = 0);

 private:
  struct Image {
    unsigned framebuffer = 0;
    unsigned texture = 0;
    glm::ivec2 size{0};
  };
  static constexpr int kMaxBloomLevels = 8;

  void resize(glm::ivec2 size);
  void release();
  unsigned lookup(const std::string& file);
  void pass(const GlProgram& program, unsigned target, glm::ivec2 size) const;

  std::string contentDir_;
  GlProgram shafts_, blur_, combine_, grading_;
  unsigned vao_ = 0;
  std::array<Image, 2> full_{};                 // alternate outputs of the full-size passes
  std::array<Image, kMaxBloomLevels> levels_{};  // half size, quarter size, ...
  int levelCount_ = 0;
  glm::ivec2 size_{0};
  struct Lookup {
    unsigned texture = 0;  // 0: unusable
    int size = 0;
  };
  std::unordered_map<std::string, Lookup> lookups_;
};

}  // namespace zq
