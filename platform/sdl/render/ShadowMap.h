// The sun's depth texture and the framebuffer that renders into it. Compared in the lit
// shader (a shadow sampler), so a lookup says how much of the sun a point sees.
#pragma once

namespace zq {

class ShadowMap {
 public:
  ShadowMap() = default;
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  /// Makes the depth texture `size` texels square (kept when it already is).
  void resize(int size);
  /// Binds the framebuffer and viewport and clears the depth.
  void beginPass() const;
  int size() const { return size_; }
  unsigned texture() const { return texture_; }

 private:
  unsigned framebuffer_ = 0;
  unsigned texture_ = 0;
  int size_ = 0;
};

}  // namespace zq
