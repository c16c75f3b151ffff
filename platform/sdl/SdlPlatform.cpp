/*
 * Ties a window and its event pump to a world and takes them apart again. open() must succeed
 * before attach(), which uses the window and pump unchecked, as do the polling calls. The
 * world-bound parts (lifecycle, presenter, sound, device) exist only between attach() and
 * detach(), so the calls that need them test for null first.
 */
#include "platform/sdl/SdlPlatform.h"

#include <SDL.h>

#include "engine/audio/AudioMixer.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "platform/sdl/FramePresenter.h"
#include "platform/sdl/audio/SdlAudio.h"
#include "platform/sdl/device/SdlDevice.h"
#include "platform/sdl/input/SdlEventPump.h"
#include "platform/sdl/window/AppLifecycle.h"
#include "platform/sdl/window/SdlWindow.h"

namespace zq {

SdlPlatform::SdlPlatform() = default;

SdlPlatform::~SdlPlatform() {
  // The presenter's GL objects go before the context; the pump before SDL's subsystems.
  detach();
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
    // Dropping the window leaves the pump unmade too, as it holds a reference to the window.
    window_.reset();
    return false;
  }
  pump_ = std::make_unique<SdlEventPump>(*window_);
  return true;
}

void SdlPlatform::attach(World& world, const std::string& contentDir) {
  world_ = &world;
  lifecycle_ = std::make_unique<AppLifecycle>(world);
  presenter_ = std::make_unique<FramePresenter>(*window_, world, contentDir);
  // The hook reaches the presenter through this object, so detach() has to clear it before the
  // presenter goes.
  pump_->setEventHook([this](const SDL_Event& e) { return presenter_->handleEvent(e); });

  audio_ = std::make_unique<SdlAudio>(contentDir + "/sounds");
  if (audio_->open()) {
    // The mixer gets a plain pointer; ownership stays here.
    AudioMixer::of(world).setBackend(audio_.get());
  } else {
    audio_.reset();  // one line said why; the game plays on in silence
  }
  Device& device = Device::of(world);
  device_ = std::make_unique<SdlDevice>();  // the engine's switch carries --offline
  device_->setScreenshotWriter([this](const std::string& file) { presenter_->requestScreenshot(file); });
  device.setBackend(device_.get());
}

// The world must still be alive here, as its backends are unset and the presenter removes itself
// from it. A second call finds null members and does nothing more, so the destructor can follow an
// explicit detach().
void SdlPlatform::detach() {
  if (pump_) pump_->setEventHook(nullptr);
  if (world_) {
    // Both backends are unset before their objects are destroyed, or the world would keep dangling
    // pointers.
    AudioMixer::of(*world_).setBackend(nullptr);
    Device::of(*world_).setBackend(nullptr);
    world_ = nullptr;
  }
  audio_.reset();
  device_.reset();
  presenter_.reset();
  lifecycle_.reset();
}

InputSource& SdlPlatform::playerInput() { return *pump_; }
void SdlPlatform::pollEvents() { pump_->poll(); }
void SdlPlatform::discardPlayerInput() { pump_->discardPending(); }
bool SdlPlatform::quitRequested() const { return pump_->quitRequested() || (presenter_ && presenter_->quitRequested()); }
bool SdlPlatform::inBackground() const { return lifecycle_ && lifecycle_->inBackground(); }
// With a null event SDL leaves what arrived in its queue, so the next pollEvents() still gets it.
void SdlPlatform::waitForEvents(int milliseconds) { SDL_WaitEventTimeout(nullptr, milliseconds); }
void SdlPlatform::applyCursor(const InputState& state) {
  // The inspector needs a free, visible pointer whatever the game asked for.
  if (presenter_ && presenter_->overlayOpen()) {
    pump_->applyCursor(CursorLockMode::None, true);
  } else {
    pump_->applyCursor(state);
  }
}

double SdlPlatform::now() const {
  // Converting before dividing keeps the fraction: 25 million ticks at 10 million per second give
  // 2.5 s.
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlPlatform::requestScreenshot(const std::string& path) {
  if (presenter_) presenter_->requestScreenshot(path);
}

void SdlPlatform::addBenchFigures(nlohmann::ordered_json& out) const {
  if (presenter_) presenter_->addBenchFigures(out);
}

}  // namespace zq
