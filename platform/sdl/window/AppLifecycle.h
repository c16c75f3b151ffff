// Going to the background, as a phone does it: losing focus, being minimised or told to
// terminate pauses the game and writes the save store at once. It runs from SDL's event
// watch, the moment the event arrives, because a phone gives no time after that.
#pragma once

#include <SDL.h>

namespace zq {

class World;
class AudioMixer;

class AppLifecycle {
 public:
  /// Watches SDL's events for `world` until destroyed.
  explicit AppLifecycle(World& world);
  ~AppLifecycle();
  AppLifecycle(const AppLifecycle&) = delete;
  AppLifecycle& operator=(const AppLifecycle&) = delete;

  /// True between a focus loss (or minimise) and the return of focus.
  bool inBackground() const { return background_; }
  /// How many times the store was flushed for going to the background (tests).
  int backgroundFlushes() const { return flushes_; }

 private:
  static int watch(void* self, SDL_Event* event);
  void enterBackground();
  void leaveBackground();

  World& world_;
  bool background_ = false;
  bool audioWasPaused_ = false;
  int flushes_ = 0;
};

}  // namespace zq
