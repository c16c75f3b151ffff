// Draws the active scene with OpenGL 3.3 core (or OpenGL ES 3): the enabled camera with the
// highest depth, one directional light with a shadow map, ambient light, fog and sky from the
// quality settings, every visible MeshRenderer batched into instanced draws by mesh and
// material (opaque first, then see-through ones back to front), and the live particles of
// particle effects as billboards tinted by their preset; then the camera's enabled effects
// (sun shafts, bloom, colour grading). The quality level, anti-aliasing and texture limit are
// read every frame; more samples than the driver offers are cut to its maximum (one warning).
//
// Use it on the thread that owns the GL context, with that context current, and destroy it
// before the context goes.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zq {

class World;

struct FrameStats {
  int drawCalls = 0;        // every draw of the frame, shadow pass and sky included
  int shadowDrawCalls = 0;  // of those, the shadow pass's
  int sceneDrawCalls = 0;   // of those, the meshes seen by the camera (opaque and see-through)
  std::int64_t triangles = 0;
  int instances = 0;        // mesh copies drawn by the camera
  int postPasses = 0;       // full-screen passes of the camera's effects
};

class GlRenderer {
 public:
  GlRenderer();
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  /// Builds the shaders and reads content/materials.json, with the window's context current.
  /// False, with one log line saying why, when there is no OpenGL 3.3 (or ES 3.0) context.
  bool init(const std::string& contentDir);
  bool ready() const;

  /// Draws one frame of the world into the current window's framebuffer of this many pixels.
  /// Leaves that framebuffer bound with depth test, blending and culling off, for the UI.
  /// With a `renderSize` other than the window's (a resolution entry shown full-screen), the
  /// scene is drawn at that size offscreen and scaled into the window, its aspect kept with
  /// black bars.
  void render(World& world, glm::ivec2 drawableSize, glm::ivec2 renderSize);
  void render(World& world, glm::ivec2 drawableSize) { render(world, drawableSize, drawableSize); }
  FrameStats lastFrameStats() const;

  /// The window's framebuffer as it stands, top row first: the last rendered frame with
  /// whatever was drawn over it since, at the size it was rendered at (a scaled frame is
  /// brought back to it). Call before swapping buffers. False before any frame.
  bool readPixels(std::vector<std::uint8_t>& rgba, glm::ivec2& size) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace zq
