#include "engine/device/Device.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace zq {

Device& Device::of(World& world) {
  if (Device* d = world.service<Device>()) return *d;
  return world.ownService(std::make_unique<Device>());
}

void Device::vibrate() {
  ++vibrations_;
  if (backend_) backend_->vibrate();
}

bool Device::networkReachable() const { return backend_ ? backend_->networkReachable() : reachable_; }

void Device::saveScreenshot(const std::string& file) {
  screenshots_.push_back(file);
  if (backend_) {
    backend_->saveScreenshot(file);
  } else {
    Log::info("screenshot '{}' requested (no display)", file);
  }
}

void Device::openUrl(const std::string& url) {
  urls_.push_back(url);
  if (backend_) backend_->openUrl(url);
}

void Device::quit() {
  quitRequested_ = true;
  if (backend_) backend_->quit();
}

}  // namespace zq
