// A hidden window with a renderer, a world to fill, and pixel helpers for reading back what
// was drawn.
#pragma once

#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "platform/sdl/render/GlRenderer.h"
#include "platform/sdl/window/SdlWindow.h"

namespace zq::test {

struct Rgb {
  int r, g, b;
};

class RenderFixture : public ::testing::Test {
 protected:
  static constexpr int kWidth = 480;
  static constexpr int kHeight = 270;

  /// Opens the window and starts the renderer on `contentDir`.
  void open(const std::string& contentDir = ZQ_CONTENT_DIR) {
    WindowSettings settings;
    settings.hidden = true;
    settings.width = kWidth;
    settings.height = kHeight;
    settings.verticalSync = false;
    ASSERT_TRUE(window.open(settings));
    ASSERT_TRUE(renderer.init(contentDir)) << logs.text();
  }

  /// Makes `objects` (scene-file objects, comma separated) the active scene, with a camera at
  /// `camera` turned by `cameraTurn` (Euler degrees) and a sun shining along `sunTurn`.
  void loadScene(World& world, const std::string& objects, glm::vec3 camera = {0, 0, -4}, glm::vec3 cameraTurn = {0, 0, 0},
                 glm::vec3 sunTurn = {50, 30, 0});

  /// Runs `frames` world frames, rendering each, and reads the last one back.
  void renderFrames(World& world, int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      world.frame(0.02f);
      renderer.render(world, window.drawableSize());
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    ASSERT_TRUE(renderer.readPixels(pixels, size));
  }

  Rgb pixel(int x, int y) const {
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(size.x) + static_cast<std::size_t>(x)) * 4;
    return {pixels[at], pixels[at + 1], pixels[at + 2]};
  }
  /// The pixel a world point shows on, from the scene's camera (top row 0).
  glm::ivec2 project(World& world, const glm::vec3& point) const {
    const Camera* camera = Camera::rendering(world);
    const glm::vec3 v = camera->worldToViewportPoint(point, static_cast<float>(size.x) / static_cast<float>(size.y));
    return {static_cast<int>(v.x * static_cast<float>(size.x)), static_cast<int>((1.0f - v.y) * static_cast<float>(size.y))};
  }
  /// Brightness (0 to 765) of a small square around a pixel.
  int brightness(glm::ivec2 at) const {
    int sum = 0;
    for (int dy = -2; dy <= 2; ++dy) {
      for (int dx = -2; dx <= 2; ++dx) {
        const Rgb p = pixel(at.x + dx, at.y + dy);
        sum += p.r + p.g + p.b;
      }
    }
    return sum / 25;
  }
  /// Colours that differ after dropping the three low bits of each channel.
  std::size_t distinctColours() const;
  /// Saves the frame under the build folder for looking at; returns its path.
  std::string save(const std::string& name) const;

  LogCapture logs;
  SdlWindow window;
  GlRenderer renderer;  // declared after the window: it goes first, while the context lives
  std::vector<std::uint8_t> pixels;
  glm::ivec2 size{0};
};

}  // namespace zq::test
