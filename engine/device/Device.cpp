/*
 * Keeps a record of what the game asks of the device and passes each accepted request to the
 * backend when one is set, so the calls also work with none. Alerts form a queue whose front is
 * the open one: showAlert adds at the back, answerAlert removes the front and presents the next.
 * Reachability reports are picked up from the input state once per frame in deliverEvents.
 */
#include "engine/device/Device.h"

#include <array>
#include <cctype>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/log/Log.h"

namespace zq {
namespace {
constexpr std::array<std::string_view, 3> kOpenableSchemes = {"http", "https", "market"};
}  // namespace

Device::Device(World& world) : world_(world) {}

Device& Device::of(World& world) {
  if (Device* d = world.service<Device>()) return *d;
  Device& d = world.ownService(std::make_unique<Device>(world));
  world.addSystem(&d);
  return d;
}

void Device::setAlertPresenter(AlertPresenter* presenter) {
  presenter_ = presenter;
  // showAlert may have queued alerts while no presenter was set, so the front one is presented
  // here.
  if (presenter_ && !alerts_.empty()) presenter_->present(alerts_.front().request);
}

void Device::vibrate() {
  ++vibrations_;
  if (backend_) backend_->vibrate();
}

bool Device::networkReachable() const { return reachable_ && (!backend_ || backend_->networkReachable()); }

void Device::deliverEvents() {
  const InputState* input = world_.service<InputState>();
  // Comparing report counts applies a report once; a later setNetworkReachable then holds until a
  // new report arrives.
  if (!input || input->networkReports() == networkReportsSeen_) return;
  networkReportsSeen_ = input->networkReports();
  reachable_ = input->reportedNetworkReachable();
}

void Device::saveScreenshot(const std::string& file) {
  screenshots_.push_back(file);
  if (backend_) {
    backend_->saveScreenshot(file);
  } else {
    Log::info("screenshot '{}' requested (no display)", file);
  }
}

bool Device::isOpenableUrl(std::string_view url) {
  const std::size_t colon = url.find(':');
  // A link needs something after the colon: "http:" has its colon at 4 and size 5, so it is
  // refused.
  if (colon == std::string_view::npos || colon + 1 == url.size()) return false;
  std::string scheme(url.substr(0, colon));
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  bool known = false;
  for (std::string_view s : kOpenableSchemes) known = known || scheme == s;
  if (!known) return false;
  for (char c : url) {
    // The cast keeps bytes from 0x80 up, negative where char is signed, from counting as control
    // characters.
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
  }
  return true;
}

void Device::openUrl(const std::string& url) {
  if (!isOpenableUrl(url)) {
    Log::warning("device: not opening '{}': only http, https and market links are opened", url);
    return;
  }
  urls_.push_back(url);
  if (backend_) backend_->openUrl(url);
}

void Device::openStorePage() { openUrl("market://details?id=" + storePackageId); }

void Device::quit() {
  quitRequested_ = true;
  if (backend_) backend_->quit();
}

void Device::showAlert(AlertRequest alert, std::function<void(int)> onAnswer, Ref<Object> owner) {
  alerts_.push_back(PendingAlert{std::move(alert), std::move(onAnswer), owner});
  // Size 1 means no other alert was open; otherwise answerAlert presents this one later.
  if (alerts_.size() == 1 && presenter_) presenter_->present(alerts_.front().request);
}

void Device::answerAlert(int answer) {
  if (alerts_.empty()) return;
  PendingAlert done = std::move(alerts_.front());
  alerts_.pop_front();
  if (done.onAnswer) {
    MainThreadQueue::of(world_).post(0.0, [fn = std::move(done.onAnswer), answer] { fn(answer); }, done.owner);
  }
  if (presenter_ && !alerts_.empty()) presenter_->present(alerts_.front().request);
}

}  // namespace zq
