// Input played from a script, frame by frame: tests build one in code, headless play reads one
// from a JSON file. Frame numbers are the world's frame count (1 is the first frame the world
// runs). Events of a frame that already passed are applied at the next input step, so nothing
// is lost; events of one frame keep the order they were added in.
//
// File format (positions in screen pixels, origin bottom-left):
//
//   {
//     "screen": [1280, 720],                     optional; applied at the first input step
//     "deltas": [0.0167, 0.0171, ...],           optional; seconds of each frame, from frame 1
//     "prefs": {"LevelID": 3, "Volume": 0.5},    optional; saved state the run starts from (a
//                                                whole number an integer, other numbers floats,
//                                                strings texts), written before the first scene
//     "events": [
//       {"frame": 1,  "type": "keyDown",  "key": "W"},
//       {"frame": 30, "type": "keyUp",    "key": "W"},
//       {"frame": 40, "type": "keyPress", "key": "Escape", "hold": 2},      down, up 2 frames later
//       {"frame": 5,  "type": "touchDown", "id": 0, "position": [100, 80]},
//       {"frame": 6,  "type": "touchMove", "id": 0, "position": [140, 80]},
//       {"frame": 9,  "type": "touchUp",   "id": 0, "position": [140, 80]},
//       {"frame": 9,  "type": "touchCancel", "id": 1},
//       {"frame": 12, "type": "tap",  "id": 0, "position": [640, 360], "hold": 1},
//       {"frame": 14, "type": "drag", "id": 0, "from": [100, 100], "to": [200, 100], "frames": 5},
//       {"frame": 2,  "type": "mouseMove",  "position": [300, 200]},
//       {"frame": 2,  "type": "mouseDelta", "delta": [4, -2]},
//       {"frame": 3,  "type": "mouseDown",  "button": 0, "position": [300, 200]},   position optional
//       {"frame": 4,  "type": "mouseUp",    "button": 0},
//       {"frame": 8,  "type": "click", "position": [300, 200], "button": 0, "hold": 1},
//       {"frame": 8,  "type": "scroll", "delta": [0, 1]},
//       {"frame": 1,  "type": "padConnect", "pad": 0, "name": "Gamepad"},
//       {"frame": 1,  "type": "padDisconnect", "pad": 0},
//       {"frame": 2,  "type": "padButtonDown", "pad": 0, "button": "A"},
//       {"frame": 3,  "type": "padButtonUp",   "pad": 0, "button": "A"},
//       {"frame": 2,  "type": "padAxis", "pad": 0, "axis": "LeftTrigger", "value": 1.0},
//       {"frame": 50, "type": "screen", "size": [1920, 1080]}
//     ]
//   }
//
// "button" of a mouse event defaults to 0, "hold" to 1, "pad" to 0, "id" to 0; "drag" moves in
// equal steps over "frames" frames (default 1) and lifts on the frame after the last move.
// Every event, a release "hold" frames later and a drag's lift included, lands on a frame from 0
// to kLastFrame; pad axis values are from -1 to 1; screen sides from 1 to kMaxScreenSide pixels.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/InputSource.h"
#include "engine/prefs/PrefValue.h"

namespace zq {

class ScriptedInput : public InputSource {
 public:
  /// The last frame a script may use: the largest whole number that every JSON reader keeps exact.
  static constexpr std::uint64_t kLastFrame = (std::uint64_t{1} << 53) - 1;
  /// The longest screen side a script may set, in pixels.
  static constexpr float kMaxScreenSide = 16384.0f;

  /// Adds `e` for `frame`.
  ScriptedInput& at(std::uint64_t frame, const InputEvent& e);
  /// Key down at `frame`, up `holdFrames` later.
  ScriptedInput& keyPress(std::uint64_t frame, Key key, int holdFrames = 1);
  /// Touch down at `frame`, up `holdFrames` later, without moving.
  ScriptedInput& tap(std::uint64_t frame, int id, glm::vec2 position, int holdFrames = 1);
  /// Mouse moves to `position` and presses `button` at `frame`, releases `holdFrames` later.
  ScriptedInput& click(std::uint64_t frame, glm::vec2 position, int holdFrames = 1, int button = 0);
  /// Touch down at `from` on `frame`, moves to `to` in `frames` equal steps, lifts a frame later.
  /// Kept as one record; each move is worked out when its frame is played.
  ScriptedInput& drag(std::uint64_t frame, int id, glm::vec2 from, glm::vec2 to, int frames = 1);

  /// Reads a script (format above), adding its events. False with `error` naming the file and
  /// the event on a problem; then nothing of this text is added. Takes O(n log n) for n events
  /// in any order.
  bool loadText(std::string_view text, const std::string& file, std::string& error);
  bool loadFile(const std::string& path, std::string& error);

  void collect(std::uint64_t frame, std::vector<InputEvent>& out) override;

  /// The last frame that has an event (0 when empty).
  std::uint64_t lastFrame() const { return lastFrame_; }
  /// Recorded frame deltas (s), one per frame from frame 1; empty when the script has none.
  const std::vector<float>& frameDeltas() const { return frameDeltas_; }
  /// The saved state the script starts from, by key name; the player writes it into
  /// the store before the first scene (values given on the command line win).
  const std::vector<std::pair<std::string, PrefValue>>& prefs() const { return prefs_; }
  /// Events not yet delivered (a drag counts its down, each move and its up).
  std::size_t pending() const { return pending_; }

 private:
  // One event, or a whole drag that yields its down, its moves and its up on successive frames.
  struct Timed {
    std::uint64_t frame;  // when the next event of this record is due
    std::uint64_t order;  // records due on one frame play in the order they were added
    InputEvent event;     // for a drag: the touch-down at its start
    glm::vec2 dragTo{0.0f};
    int dragFrames = 0;  // 0 for a single event
    int dragStep = 0;    // events of the drag delivered so far
  };
  static bool later(const Timed& a, const Timed& b);
  void push(Timed t);
  // The event of a drag's current step.
  static InputEvent dragEvent(const Timed& drag);

  std::vector<Timed> queue_;  // a heap ordered by later(): the soonest record at the front
  std::uint64_t nextOrder_ = 0;
  std::uint64_t lastFrame_ = 0;
  std::size_t pending_ = 0;
  std::vector<float> frameDeltas_;
  std::vector<std::pair<std::string, PrefValue>> prefs_;
};

}  // namespace zq
