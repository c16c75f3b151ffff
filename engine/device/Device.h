// Device services the game calls: vibration, network reachability, screenshots, quitting and
// opening a web page. The engine keeps what was asked; a platform backend carries it out.
#pragma once

#include <string>
#include <vector>

namespace zq {

class World;

class DeviceBackend {
 public:
  virtual ~DeviceBackend() = default;
  virtual void vibrate() = 0;
  virtual bool networkReachable() const = 0;
  virtual void saveScreenshot(const std::string& file) = 0;
  virtual void openUrl(const std::string& url) = 0;
  virtual void quit() = 0;
};

class Device {
 public:
  /// The world's device, created on first use.
  static Device& of(World& world);

  void setBackend(DeviceBackend* backend) { backend_ = backend; }

  void vibrate();
  bool networkReachable() const;
  /// Headless reachability (tests switch it).
  void setNetworkReachable(bool reachable) { reachable_ = reachable; }
  /// Asks for a screenshot of the next rendered frame in `file`.
  void saveScreenshot(const std::string& file);
  void openUrl(const std::string& url);
  void quit();

  int vibrations() const { return vibrations_; }
  const std::vector<std::string>& screenshots() const { return screenshots_; }
  const std::vector<std::string>& openedUrls() const { return urls_; }
  bool quitRequested() const { return quitRequested_; }

 private:
  DeviceBackend* backend_ = nullptr;
  bool reachable_ = true;
  int vibrations_ = 0;
  bool quitRequested_ = false;
  std::vector<std::string> screenshots_;
  std::vector<std::string> urls_;
};

}  // namespace zq
