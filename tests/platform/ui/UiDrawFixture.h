// A hidden window drawing a canvas world through the ImGui layer and the UI renderer, with
// pixel reads in the engine's screen coordinates (bottom-left origin) and a PNG of each
// picture in the build folder to look at.
#pragma once

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/InputState.h"
#include "platform/sdl/render/GlRenderer.h"
#include "platform/sdl/ui/ImGuiLayer.h"
#include "platform/sdl/ui/UiRenderer.h"
#include "platform/sdl/window/SdlWindow.h"
#include "tests/engine/ui/UiFixture.h"

namespace zq::test {

struct Rgb {
  int r, g, b;
};

class UiDrawTest : public UiTest {
 public:
  void SetUp() override { open(); }

  void open(int width = 320, int height = 240, UiAtlasSettings settings = {}) {
    WindowSettings ws;
    ws.hidden = true;
    ws.width = width;
    ws.height = height;
    ASSERT_TRUE(window.open(ws));
    settings.contentDir = ZQ_CONTENT_DIR;
    ASSERT_TRUE(layer.init(window.handle(), window.glContext(), settings));
    const glm::ivec2 size = window.drawableSize();
    t.world.service<InputState>()->setScreenSize(static_cast<float>(size.x), static_cast<float>(size.y));
  }

  /// Runs a frame of the world, then draws its UI over `background` (or over the scene, drawn
  /// by `scene`) and reads the picture back.
  void render(glm::vec3 background = glm::vec3(0.0f)) { render(t.world, background); }
  void render(World& world, glm::vec3 background, GlRenderer* scene = nullptr) {
    world.frame(0.02f);
    const glm::ivec2 size = window.drawableSize();
    if (scene) {
      scene->render(world, size);
    } else {
      glViewport(0, 0, size.x, size.y);
      glClearColor(background.r, background.g, background.b, 1.0f);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    layer.beginFrame();
    renderer.draw(world);
    layer.overlay().draw(world, OverlayStats{16.7f, 2.0f, 3});
    layer.endFrame();
    width_ = size.x;
    height_ = size.y;
    pixels_.assign(static_cast<std::size_t>(width_ * height_ * 4), 0);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
  }

  Rgb pixel(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
  }

  /// Writes the last picture to the build folder as NAME.png.
  void save(const std::string& name) const;

 protected:
  SdlWindow window;
  ImGuiLayer layer;
  UiRenderer renderer{layer};
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace zq::test
