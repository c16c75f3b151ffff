// Device services the game calls: vibration, network reachability, screenshots, quitting,
// opening a web or store page, and modal alerts. The engine keeps what was asked; a platform
// backend carries it out, and an alert presenter (the UI's overlay) draws alerts.
//
// Reachability is one switch: --offline, the input event {"type":"network"} and a window's
// key all flip it, and a backend that knows the real network can only take it further down.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"

namespace zq {

class World;

class DeviceBackend {
 public:
  virtual ~DeviceBackend() = default;
  virtual void vibrate() = 0;
  virtual bool networkReachable() const = 0;
  virtual void saveScreenshot(const std::string& file) = 0;
  /// Only ever handed links that Device::isOpenableUrl accepts.
  virtual void openUrl(const std::string& url) = 0;
  virtual void quit() = 0;
};

/// A modal question with buttons; the answer is the index of the button pressed, or the
/// number of buttons when the player backs out.
struct AlertRequest {
  std::string title;
  std::string message;
  std::vector<std::string> buttons;
};

/// Draws alerts (the UI overlay); calls Device::answerAlert when the player answers.
class AlertPresenter {
 public:
  virtual ~AlertPresenter() = default;
  virtual void present(const AlertRequest& alert) = 0;
};

class Device : public WorldSystem {
 public:
  /// The app's package in the store: the default of storePackageId.
  static constexpr std::string_view kDefaultStorePackageId = "com.Obrin.Zarnquill";

  explicit Device(World& world);

  /// The world's device, created and joined to the frame on first use.
  static Device& of(World& world);

  void setBackend(DeviceBackend* backend) { backend_ = backend; }
  void setAlertPresenter(AlertPresenter* presenter);

  void vibrate();

  /// The switch is on and the backend (if any) sees a network.
  bool networkReachable() const;
  /// The reachability switch alone.
  bool networkSwitch() const { return reachable_; }
  void setNetworkReachable(bool reachable) { reachable_ = reachable; }

  /// Asks for a screenshot of the next rendered frame in `file`.
  void saveScreenshot(const std::string& file);

  /// Opens an http, https or market link; anything else is refused with one warning.
  void openUrl(const std::string& url);
  /// Web and store links only, with no spaces or control characters (the system opener gets
  /// the link as one argument, never through a shell).
  static bool isOpenableUrl(std::string_view url);
  /// The package whose store page openStorePage opens.
  std::string storePackageId{kDefaultStorePackageId};
  /// Opens "market://details?id=" + storePackageId.
  void openStorePage();

  void quit();

  /// Raises a modal alert. `onAnswer` runs through the main-thread queue with the answer,
  /// unless `owner` is destroyed first. Alerts raised while one is open wait their turn.
  void showAlert(AlertRequest alert, std::function<void(int)> onAnswer, Ref<Object> owner = {});
  /// The alert being shown, or null.
  const AlertRequest* openAlert() const { return alerts_.empty() ? nullptr : &alerts_.front().request; }
  /// The player's answer to the open alert (the presenter, or a test).
  void answerAlert(int answer);

  int vibrations() const { return vibrations_; }
  const std::vector<std::string>& screenshots() const { return screenshots_; }
  const std::vector<std::string>& openedUrls() const { return urls_; }
  bool quitRequested() const { return quitRequested_; }

  /// Applies reachability reports from input (scripts, the platform).
  void deliverEvents() override;

 private:
  struct PendingAlert {
    AlertRequest request;
    std::function<void(int)> onAnswer;
    Ref<Object> owner;
  };

  World& world_;
  DeviceBackend* backend_ = nullptr;
  AlertPresenter* presenter_ = nullptr;
  bool reachable_ = true;
  std::uint64_t networkReportsSeen_ = 0;
  int vibrations_ = 0;
  bool quitRequested_ = false;
  std::vector<std::string> screenshots_;
  std::vector<std::string> urls_;
  std::deque<PendingAlert> alerts_;
};

}  // namespace zq
