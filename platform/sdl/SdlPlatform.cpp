#include "platform/sdl/SdlPlatform.h"

#include <SDL.h>

#include "platform/sdl/FramePresenter.h"
#include "platform/sdl/input/SdlEventPump.h"
#include "platform/sdl/window/AppLifecycle.h"
#include "platform/sdl/window/SdlWindow.h"

namespace zq {

SdlPlatform::SdlPlatform() = default;

SdlPlatform::~SdlPlatform() {
  // The presenter's GL objects go before the context; the pump before SDL's subsystems.
  presenter_.reset();
  lifecycle_.reset();
  pump_.reset();
  window_.reset();
}

bool SdlPlatform::open(const PlatformSettings& settings) {
  window_ = std::make_unique<SdlWindow>();
  WindowSettings w;
  w.width = settings.width;
  w.height = settings.height;
  w.verticalSync = settings.verticalSync;
  w.msaaSamples = settings.msaaSamples;
  w.hidden = settings.hidden;
  if (!window_->open(w)) {
    window_.reset();
    return false;
  }
  pump_ = std::make_unique<SdlEventPump>(*window_);
  return true;
}

void SdlPlatform::attach(World& world, const std::string& contentDir) {
  lifecycle_ = std::make_unique<AppLifecycle>(world);
  presenter_ = std::make_unique<FramePresenter>(*window_, world, contentDir);
  pump_->setEventHook([this](const SDL_Event& e) { return presenter_->handleEvent(e); });
}

void SdlPlatform::detach() {
  if (pump_) pump_->setEventHook(nullptr);
  presenter_.reset();
  lifecycle_.reset();
}

InputSource& SdlPlatform::playerInput() { return *pump_; }
void SdlPlatform::pollEvents() { pump_->poll(); }
void SdlPlatform::discardPlayerInput() { pump_->discardPending(); }
bool SdlPlatform::quitRequested() const { return pump_->quitRequested() || (presenter_ && presenter_->quitRequested()); }
bool SdlPlatform::inBackground() const { return lifecycle_ && lifecycle_->inBackground(); }
void SdlPlatform::waitForEvents(int milliseconds) { SDL_WaitEventTimeout(nullptr, milliseconds); }
void SdlPlatform::applyCursor(const InputState& state) { pump_->applyCursor(state); }

double SdlPlatform::now() const {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

bool SdlPlatform::writeScreenshot(const std::string& path) { return presenter_ && presenter_->writeScreenshot(path); }

void SdlPlatform::addBenchFigures(nlohmann::ordered_json& out) const {
  if (presenter_) presenter_->addBenchFigures(out);
}

}  // namespace zq
