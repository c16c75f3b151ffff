// Where the scene is drawn: straight into the window, or into a framebuffer (multisampled or
// not) whose colour and depth end in textures for the post-effects, or are copied to the window.
#pragma once

#include <glm/glm.hpp>

namespace zq {

class SceneTarget {
 public:
  SceneTarget() = default;
  ~SceneTarget();
  SceneTarget(const SceneTarget&) = delete;
  SceneTarget& operator=(const SceneTarget&) = delete;

  /// Binds the target for a frame of `size` pixels with `samples` (0: none). Without samples and
  /// without `offscreen` that is the window itself; buffers are rebuilt only when these change.
  void begin(glm::ivec2 size, int samples, bool offscreen);
  /// Resolves the samples. Offscreen the frame stays in colorTexture() and depthTexture();
  /// otherwise it is copied into the window's framebuffer.
  void finish() const;
  int samples() const { return samples_; }
  unsigned colorTexture() const { return resolvedColor_; }
  /// The framebuffer holding the finished frame offscreen (0 when drawn into the window).
  unsigned framebuffer() const { return resolved_; }
  unsigned depthTexture() const { return resolvedDepth_; }

 private:
  void release();
  void build();

  unsigned multisampled_ = 0;
  unsigned colorSamples_ = 0;
  unsigned depthSamples_ = 0;
  unsigned resolved_ = 0;
  unsigned resolvedColor_ = 0;  // textures
  unsigned resolvedDepth_ = 0;
  glm::ivec2 size_{0};
  int samples_ = 0;
  bool offscreen_ = false;
};

}  // namespace zq
