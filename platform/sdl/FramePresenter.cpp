#include "platform/sdl/FramePresenter.h"

#include <epoxy/gl.h>

#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/render/QualitySettings.h"
#include "platform/sdl/render/GlRenderer.h"
#include "platform/sdl/render/Screenshot.h"
#include "platform/sdl/window/SdlWindow.h"

namespace zq {

FramePresenter::FramePresenter(SdlWindow& window, World& world, const std::string& contentDir)
    : window_(window), world_(world), renderer_(std::make_unique<GlRenderer>()) {
  world_.addSystem(this);
  if (!renderer_->init(contentDir)) renderer_.reset();  // one line said why; frames stay blank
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
  if (renderer_) {
    renderer_->render(world_, size);
  } else {
    glViewport(0, 0, size.x, size.y);
    glClearColor(0.1f, 0.1f, 0.12f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  // The back buffer holds the whole frame only until the swap.
  if (!pendingScreenshot_.empty()) {
    writeScreenshot(pendingScreenshot_);
    pendingScreenshot_.clear();
  }
  window_.swap();
}

bool FramePresenter::writeScreenshot(const std::string& path) {
  glm::ivec2 size{0};
  if (!renderer_ || !renderer_->readPixels(pixels_, size)) {
    Log::warning("screenshot: '{}' not written (nothing drawn)", path);
    return false;
  }
  if (!writePng(path, pixels_, size)) {
    Log::error("screenshot: could not write '{}'", path);
    return false;
  }
  Log::info("screenshot: {} ({}x{})", path, size.x, size.y);
  return true;
}

void FramePresenter::addBenchFigures(nlohmann::ordered_json& out) const {
  if (!renderer_) return;
  const FrameStats stats = renderer_->lastFrameStats();
  out["draw_calls"] = stats.drawCalls;
  out["shadow_draw_calls"] = stats.shadowDrawCalls;
  out["scene_draw_calls"] = stats.sceneDrawCalls;
  out["instances"] = stats.instances;
  out["triangles"] = stats.triangles;
}

}  // namespace zq
