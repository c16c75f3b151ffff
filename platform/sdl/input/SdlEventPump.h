// Reads SDL's event queue once a frame and turns it into the engine's raw input events:
// keyboard (by physical key position), mouse (pointer, buttons, wheel, relative motion while
// the cursor is locked), touch with several fingers (each finger a pointer id from 0), game
// controllers through SDL's controller mapping (named buttons and raw axes, hot-plug), and
// the screen size. Positions are drawable pixels with the origin at the bottom left.
// Window events it handles itself: close (quit) and resize.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/input/InputSource.h"
#include "engine/input/InputState.h"

namespace zq {

class SdlWindow;

class SdlEventPump : public InputSource {
 public:
  explicit SdlEventPump(SdlWindow& window);
  ~SdlEventPump() override;
  SdlEventPump(const SdlEventPump&) = delete;
  SdlEventPump& operator=(const SdlEventPump&) = delete;

  /// Sees every event first; returning true keeps it from the game (the inspector overlay).
  void setEventHook(std::function<bool(const SDL_Event&)> hook) { hook_ = std::move(hook); }

  /// Drains SDL's queue into this frame's events. Call once before each world frame.
  void poll();
  /// The player closed the window (or the system asked the game to quit).
  bool quitRequested() const { return quit_; }
  void requestQuit() { quit_ = true; }

  /// Applies the game's cursor lock and visibility to the window.
  void applyCursor(const InputState& state) { applyCursor(state.cursorLockMode(), state.cursorVisible()); }
  void applyCursor(CursorLockMode mode, bool visible);

  void collect(std::uint64_t frame, std::vector<InputEvent>& out) override;
  /// Drops this frame's events (a scripted run plays the script, not the player).
  void discardPending() { pending_.clear(); }

  /// Translates one SDL event (tests feed synthetic ones); appends to this frame's events.
  void translate(const SDL_Event& e);

 private:
  glm::vec2 toPixels(float windowX, float windowY) const;
  glm::vec2 normalizedToPixels(float x, float y) const;
  int fingerSlot(SDL_FingerID finger, bool create);
  int padSlot(SDL_JoystickID instance) const;
  void openController(int deviceIndex);
  void closeController(SDL_JoystickID instance);
  void reportScreenSize();

  SdlWindow& window_;
  std::function<bool(const SDL_Event&)> hook_;
  std::vector<InputEvent> pending_;
  std::array<SDL_FingerID, 16> fingers_{};
  std::array<bool, 16> fingerUsed_{};
  std::array<SDL_GameController*, kMaxGamepads> pads_{};
  std::array<SDL_JoystickID, kMaxGamepads> padIds_{};
  bool quit_ = false;
  bool relativeMouse_ = false;
  bool cursorVisible_ = true;
};

}  // namespace zq
