#include "platform/sdl/FramePresenter.h"

#include <epoxy/gl.h>

#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "platform/sdl/window/SdlWindow.h"

namespace zq {

FramePresenter::FramePresenter(SdlWindow& window, World& world, const std::string&) : window_(window), world_(world) {
  world_.addSystem(this);
}

FramePresenter::~FramePresenter() { world_.removeSystem(this); }

bool FramePresenter::handleEvent(const SDL_Event&) { return false; }

bool FramePresenter::quitRequested() const { return Device::of(world_).quitRequested(); }

void FramePresenter::render() {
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
