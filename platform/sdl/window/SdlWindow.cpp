#include "platform/sdl/window/SdlWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <string>

#include "engine/log/Log.h"

namespace zq {

SdlWindow::~SdlWindow() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  if (window_ || context_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::open(const WindowSettings& settings) {
  // Touch must not also arrive as a mouse, nor the mouse as touch: each has its own events.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::warning("window: no display ({}); the game runs without a picture", SDL_GetError());
    return false;
  }
  // SDL falls back to an invisible driver when there is no display; a player would see nothing.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (!settings.hidden && (driver == "offscreen" || driver == "dummy")) {
    Log::warning("window: no display (only SDL's '{}' video driver); the game runs without a picture", driver);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  // Multisampling is done in the renderer's own framebuffer, so the default one needs none.
  msaaSamples_ = settings.msaaSamples;

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                             settings.height, flags);
  if (!window_) {
    Log::error("window: could not open a {}x{} window ({})", settings.width, settings.height, SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    Log::warning("window: no OpenGL 3.3 driver ({}); the game runs without a picture", SDL_GetError());
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  SDL_GL_MakeCurrent(window_, context_);
  Log::info("window: OpenGL {} on {}", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
            reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  // Under Xvfb the swap interval cannot change at all; said quietly here, as a warning when
  // the player asks for a change later.
  if (!setSwapInterval(settings.verticalSync)) Log::info("window: the driver keeps its own vertical sync ({})", SDL_GetError());
  verticalSync_ = settings.verticalSync;
  if (settings.fullscreen) setFullscreen(true);
  return true;
}

glm::ivec2 SdlWindow::drawableSize() const {
  glm::ivec2 size{0};
  if (window_) SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return size;
}

glm::ivec2 SdlWindow::windowSize() const {
  glm::ivec2 size{0};
  if (window_) SDL_GetWindowSize(window_, &size.x, &size.y);
  return size;
}

void SdlWindow::setFullscreen(bool fullscreen) {
  if (!window_) return;
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::warning("window: fullscreen switch failed ({})", SDL_GetError());
    return;
  }
  fullscreen_ = fullscreen;
}

void SdlWindow::setSize(int width, int height) {
  if (window_ && !fullscreen_) SDL_SetWindowSize(window_, width, height);
}

bool SdlWindow::setSwapInterval(bool on) {
  // Late swap tearing first where the driver has it, then plain vsync.
  if (on) return SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
  return SDL_GL_SetSwapInterval(0) == 0;
}

void SdlWindow::setVerticalSync(bool on) {
  if (!window_) return;
  if (!setSwapInterval(on) && !warnedSwapInterval_) {
    warnedSwapInterval_ = true;
    Log::warning("window: the driver refuses to turn vertical sync {} ({})", on ? "on" : "off", SDL_GetError());
  }
  verticalSync_ = on;
}

void SdlWindow::swap() {
  if (window_) SDL_GL_SwapWindow(window_);
}

}  // namespace zq
