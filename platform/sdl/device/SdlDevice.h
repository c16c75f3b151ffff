// Device services on SDL: vibration (game pad rumble, else SDL haptics, else nothing), opening
// a web page in the desktop's browser, the quit request the app loop reads, network
// reachability as a setting (so offline play can be tried), and screenshots, which the
// renderer writes through a callback.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/Device.h"

struct _SDL_Haptic;

namespace zq {

class SdlDevice : public DeviceBackend {
 public:
  /// Writes the next rendered frame to a PNG file (supplied by the renderer).
  using ScreenshotWriter = std::function<void(const std::string& file)>;

  explicit SdlDevice(bool networkReachable = true);
  ~SdlDevice() override;
  SdlDevice(const SdlDevice&) = delete;
  SdlDevice& operator=(const SdlDevice&) = delete;

  /// Rumbles every open game pad; with none, every haptic device; with neither, nothing.
  void vibrate() override;
  bool networkReachable() const override { return reachable_; }
  void setNetworkReachable(bool reachable) { reachable_ = reachable; }
  void saveScreenshot(const std::string& file) override;
  void setScreenshotWriter(ScreenshotWriter writer) { screenshotWriter_ = std::move(writer); }
  /// Opens web and store links (http, https, market) in the system's browser; anything else
  /// (local files, programs, text the opener would read as an option) is refused and logged.
  void openUrl(const std::string& url) override;
  void quit() override { quitRequested_ = true; }
  /// The app loop ends when this is set.
  bool quitRequested() const { return quitRequested_; }

  /// Whether openUrl would hand `url` to the system.
  static bool isOpenableUrl(std::string_view url);

 private:
  bool rumbleGamePads();
  void rumbleHaptics();
  void closeHaptics();

  bool reachable_;
  bool quitRequested_ = false;
  bool hapticsReady_ = false;
  ScreenshotWriter screenshotWriter_;
  std::vector<_SDL_Haptic*> haptics_;  // opened on the first vibration, by device index
};

}  // namespace zq
