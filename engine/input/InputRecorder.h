// Records what the player did: every raw event of every frame, with each frame's delta, and
// writes it as an input script that plays the same run again (headless or in a window).
// Sits between the input system and the real source.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/InputSource.h"

namespace zq {

class InputRecorder : public InputSource {
 public:
  /// Records what `inner` (not owned, may be null) delivers.
  explicit InputRecorder(InputSource* inner) : inner_(inner) {}

  void collect(std::uint64_t frame, std::vector<InputEvent>& out) override;
  /// The real time of frame `frame` (s); frames must come in order from 1.
  void recordDelta(std::uint64_t frame, float seconds);

  /// The recording in the input-script format (docs/input-scripts.md).
  nlohmann::ordered_json toJson() const;
  /// Writes the recording; false with `error` naming the file.
  bool save(const std::string& path, std::string& error) const;

  std::size_t eventCount() const { return events_.size(); }

 private:
  struct Timed {
    std::uint64_t frame;
    InputEvent event;
  };
  InputSource* inner_;
  std::vector<Timed> events_;
  std::vector<float> deltas_;
};

/// One event as an input-script entry for `frame`.
nlohmann::ordered_json inputEventToJson(std::uint64_t frame, const InputEvent& e);

}  // namespace zq
