#include "platform/sdl/FramePresenter.h"

#include <epoxy/gl.h>

#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "platform/sdl/window/SdlWindow.h"

namespace zq {

FramePresenter::FramePresenter(SdlWindow& window, World& world, const std::string&) : window_(window), world_(world) {
  world_.addSystem(this);
  // The window opened at the settings' size; only later changes resize it.
  const QualitySettings& q = QualitySettings::of(world_);
  applied_ = {q.width, q.height};
  if (q.fullscreen != window_.fullscreen()) window_.setFullscreen(q.fullscreen);
}

FramePresenter::~FramePresenter() { world_.removeSystem(this); }

bool FramePresenter::handleEvent(const SDL_Event& e) {
  if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.scancode == SDL_SCANCODE_F11) {
    QualitySettings& q = QualitySettings::of(world_);
    q.fullscreen = !q.fullscreen;
  }
  return false;
}

bool FramePresenter::quitRequested() const { return Device::of(world_).quitRequested(); }

// The settings screen changes these; the window follows at the next frame.
void FramePresenter::applyWindowSettings() {
  const QualitySettings& q = QualitySettings::of(world_);
  if (q.fullscreen != window_.fullscreen()) window_.setFullscreen(q.fullscreen);
  if (q.verticalSync != window_.verticalSync()) window_.setVerticalSync(q.verticalSync);
  if (q.width != applied_.width || q.height != applied_.height) {
    window_.setSize(q.width, q.height);
    applied_ = {q.width, q.height};
  }
}

void FramePresenter::render() {
  applyWindowSettings();
  const glm::ivec2 size = window_.drawableSize();
  glViewport(0, 0, size.x, size.y);
  glm::vec4 background{0.1f, 0.1f, 0.12f, 1.0f};
  if (const Camera* camera = world_.findObjectOfType<Camera>()) background = camera->background;
  glClearColor(background.r, background.g, background.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  window_.swap();
}

bool FramePresenter::writeScreenshot(const std::string& path) {
  Log::warning("screenshot: '{}' not written (no renderer yet)", path);
  return false;
}

void FramePresenter::addBenchFigures(nlohmann::ordered_json&) const {}

}  // namespace zq
