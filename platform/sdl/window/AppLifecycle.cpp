/*
 * Turns SDL's quit, background, focus and minimise events into one paused-or-running state for the
 * world. The watch sends them to two handlers, and background_ makes repeats harmless: a second
 * enter only flushes the store, a second leave does nothing. Entering remembers the mixer's pause
 * state for leaving to put back.
 */
#include "platform/sdl/window/AppLifecycle.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"

namespace zq {

AppLifecycle::AppLifecycle(World& world) : world_(world) { SDL_AddEventWatch(&AppLifecycle::watch, this); }

// Removal matches on both callback and pointer, so these must equal the constructor's.
AppLifecycle::~AppLifecycle() { SDL_DelEventWatch(&AppLifecycle::watch, this); }

int AppLifecycle::watch(void* self, SDL_Event* event) {
  auto& lifecycle = *static_cast<AppLifecycle*>(self);
  switch (event->type) {
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_TERMINATING:
    case SDL_QUIT:
      lifecycle.enterBackground();
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      lifecycle.leaveBackground();
      break;
    case SDL_WINDOWEVENT:
      if (event->window.event == SDL_WINDOWEVENT_FOCUS_LOST || event->window.event == SDL_WINDOWEVENT_MINIMIZED) {
        lifecycle.enterBackground();
      } else if (event->window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event->window.event == SDL_WINDOWEVENT_RESTORED) {
        lifecycle.leaveBackground();
      }
      break;
    default:
      break;
  }
  // SDL ignores a watch's result; the event still reaches the queue.
  return 1;
}

void AppLifecycle::enterBackground() {
  if (background_) {
    // Quitting from the background: the store may have changed since; write it again.
    world_.prefs().flush();
    return;
  }
  background_ = true;
  world_.sendAppFocus(false);
  world_.sendAppPause(true);  // flushes the store
  AudioMixer& mixer = AudioMixer::of(world_);
  // Read before muting, and only on the first enter: focus loss followed by minimise would
  // otherwise record our own pause, and the sound would stay off after the return.
  audioWasPaused_ = mixer.paused();
  mixer.setPaused(true);
  ++flushes_;
}

void AppLifecycle::leaveBackground() {
  if (!background_) return;
  background_ = false;
  AudioMixer::of(world_).setPaused(audioWasPaused_);
  // Undoes entering in reverse: pause ends before focus returns.
  world_.sendAppPause(false);
  world_.sendAppFocus(true);
}

}  // namespace zq
