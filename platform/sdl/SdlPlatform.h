// The desktop platform in one piece, for the app's windowed loop: the window and its GL
// context, the event pump (the player's input), the background watch, and the frame
// presenter (scene, UI, overlay, swap), sound and the device services. Nothing of SDL shows through this header.
#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace zq {

class World;
class InputSource;
class InputState;
class SdlWindow;
class SdlEventPump;
class AppLifecycle;
class FramePresenter;
class SdlAudio;
class SdlDevice;

struct PlatformSettings {
  int width = 1280;
  int height = 720;
  bool verticalSync = true;
  int msaaSamples = 0;
  bool hidden = false;
};

class SdlPlatform {
 public:
  SdlPlatform();
  ~SdlPlatform();
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  /// Opens the window; false (one line said why) when there is no display or GL driver.
  bool open(const PlatformSettings& settings);
  /// Plugs the platform into a world: input source, background watch, renderer, UI.
  void attach(World& world, const std::string& contentDir);
  /// Unplugs from the world; call before the world goes.
  void detach();

  /// The player's input (keyboard, mouse, touch, controllers).
  InputSource& playerInput();
  /// Reads the window's events; call once before each frame.
  void pollEvents();
  /// Drops the player's input of this frame (a scripted run plays its script).
  void discardPlayerInput();
  /// The player closed the window or the game asked to quit.
  bool quitRequested() const;
  /// The window lost focus or was minimised (the game does not run then).
  bool inBackground() const;
  /// Sleeps until an event arrives or `milliseconds` pass.
  void waitForEvents(int milliseconds);
  /// Applies the game's cursor lock and visibility after a frame.
  void applyCursor(const InputState& state);
  /// Seconds on a monotonic clock.
  double now() const;

  /// Writes the next frame drawn to `path` as a PNG.
  void requestScreenshot(const std::string& path);
  void addBenchFigures(nlohmann::ordered_json& out) const;

 private:
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<SdlEventPump> pump_;
  std::unique_ptr<AppLifecycle> lifecycle_;
  std::unique_ptr<FramePresenter> presenter_;
  std::unique_ptr<SdlAudio> audio_;
  std::unique_ptr<SdlDevice> device_;
  World* world_ = nullptr;
};

}  // namespace zq
