// Where the scene is drawn: straight into the window without multisampling, or into a
// multisampled framebuffer that is resolved into the window at the end of the frame.
#pragma once

#include <glm/glm.hpp>

namespace zq {

class SceneTarget {
 public:
  SceneTarget() = default;
  ~SceneTarget();
  SceneTarget(const SceneTarget&) = delete;
  SceneTarget& operator=(const SceneTarget&) = delete;

  /// Binds the target for a frame of `size` pixels with `samples` (0: the window itself).
  void begin(glm::ivec2 size, int samples);
  /// Resolves the samples into the window's framebuffer (nothing to do without samples).
  void finish() const;
  int samples() const { return samples_; }

 private:
  void release();

  unsigned multisampled_ = 0;
  unsigned colorSamples_ = 0;
  unsigned depthSamples_ = 0;
  unsigned resolved_ = 0;
  unsigned resolvedColor_ = 0;
  glm::ivec2 size_{0};
  int samples_ = 0;
};

}  // namespace zq
