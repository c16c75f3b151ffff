// The game's window and its OpenGL 3.3 core context (GLES 3 compatible shaders run on it).
// Owns SDL's video subsystem for as long as it lives. Resizable, high-DPI aware, fullscreen
// on request, vertical sync as the quality settings say.
#pragma once

#include <glm/glm.hpp>

#include <string>

struct SDL_Window;

namespace zq {

struct WindowSettings {
  std::string title = "Zarnquill";
  int width = 1280;   // (screen coordinates)
  int height = 720;
  int msaaSamples = 0;  // 0, 2, 4 or 8
  bool verticalSync = true;
  bool fullscreen = false;
  bool hidden = false;  // tests: a window nobody sees, still with a real context
};

class SdlWindow {
 public:
  SdlWindow() = default;
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  /// Opens the window and makes its GL context current. False (with one log line saying why)
  /// when there is no display or no GL 3.3 driver.
  bool open(const WindowSettings& settings);
  bool isOpen() const { return window_ != nullptr; }

  /// Size of the GL drawable in pixels (larger than the window size on high-DPI screens).
  glm::ivec2 drawableSize() const;
  /// Window size in screen coordinates (what mouse and touch positions are measured in).
  glm::ivec2 windowSize() const;

  void setFullscreen(bool fullscreen);
  bool fullscreen() const { return fullscreen_; }
  void toggleFullscreen() { setFullscreen(!fullscreen_); }
  /// Resizes the window (windowed mode) to this many screen coordinates.
  void setSize(int width, int height);
  void setVerticalSync(bool on);
  bool verticalSync() const { return verticalSync_; }
  /// Samples the context was created with (0 when multisampling is off or unavailable).
  int msaaSamples() const { return msaaSamples_; }

  void swap();
  SDL_Window* handle() const { return window_; }
  void* glContext() const { return context_; }

 private:
  /// False when the driver refuses the swap interval.
  bool setSwapInterval(bool on);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool fullscreen_ = false;
  bool verticalSync_ = true;
  bool warnedSwapInterval_ = false;  // a refusal is said once
  int msaaSamples_ = 0;
};

}  // namespace zq
