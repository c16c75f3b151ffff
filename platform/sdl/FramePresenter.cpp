#include "platform/sdl/FramePresenter.h"

#include <epoxy/gl.h>

#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/render/QualitySettings.h"
#include "platform/sdl/render/GlRenderer.h"
#include "platform/sdl/render/Screenshot.h"
#include "platform/sdl/ui/ImGuiLayer.h"
#include "platform/sdl/ui/DebugOverlay.h"
#include "platform/sdl/ui/UiRenderer.h"
#include "platform/sdl/window/SdlWindow.h"

namespace zq {

FramePresenter::FramePresenter(SdlWindow& window, World& world, const std::string& contentDir)
    : window_(window), world_(world), renderer_(std::make_unique<GlRenderer>()) {
  world_.addSystem(this);
  if (!renderer_->init(contentDir)) renderer_.reset();  // one line said why; frames stay blank
  ui_ = std::make_unique<ImGuiLayer>();
  UiAtlasSettings atlas;
  atlas.contentDir = contentDir;
  if (ui_->init(window_.handle(), window_.glContext(), atlas)) {
    uiRenderer_ = std::make_unique<UiRenderer>(*ui_);
  } else {
    ui_.reset();  // one line said why; the game plays without its widgets drawn
  }
  // The window opened at the settings' size; only later changes resize it.
  const QualitySettings& q = QualitySettings::of(world_);
  applied_ = {q.width, q.height};
  if (q.fullscreen != window_.fullscreen()) window_.setFullscreen(q.fullscreen);
}

FramePresenter::~FramePresenter() {
  world_.removeSystem(this);
  uiRenderer_.reset();
  ui_.reset();  // its GL objects go while the context is still current
  renderer_.reset();
}

bool FramePresenter::overlayOpen() const { return ui_ && ui_->overlay().visible(); }

bool FramePresenter::handleEvent(const SDL_Event& e) {
  if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.scancode == SDL_SCANCODE_F11) {
    QualitySettings& q = QualitySettings::of(world_);
    q.fullscreen = !q.fullscreen;
  }
  if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.scancode == SDL_SCANCODE_F8) {
    // Try offline play: the device loses (or finds) its network.
    Device& device = Device::of(world_);
    device.setNetworkReachable(!device.networkSwitch());
    Log::info("device: network {}", device.networkSwitch() ? "on" : "off");
  }
  return ui_ && ui_->processEvent(e);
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
    // Full-screen shows the desktop; the scene is drawn at the chosen entry's size in it.
    const QualitySettings& q = QualitySettings::of(world_);
    const bool entrySize = q.fullscreen && q.width > 0 && q.height > 0;
    renderer_->render(world_, size, entrySize ? glm::ivec2(q.width, q.height) : size);
  } else {
    glViewport(0, 0, size.x, size.y);
    glClearColor(0.1f, 0.1f, 0.12f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  const double now = static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
  if (ui_) {
    OverlayStats stats;
    stats.frameMs = lastRender_ > 0.0 ? static_cast<float>((now - lastRender_) * 1000.0) : 0.0f;
    stats.physicsMs = static_cast<float>(world_.lastFramePhysicsSeconds() * 1000.0);
    stats.drawCalls = (renderer_ ? renderer_->lastFrameStats().drawCalls : 0) + ui_->drawCalls();
    ui_->beginFrame();
    uiRenderer_->draw(world_);
    ui_->overlay().draw(world_, stats);
    ui_->endFrame();
  }
  lastRender_ = now;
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
  out["ui_draw_calls"] = ui_ ? ui_->drawCalls() : 0;
}

}  // namespace zq
