// Which object each track of each clip of an animation file poses, found once when a player
// loads: the animated object itself or a descendant named by the track's path.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/anim/AnimationFile.h"
#include "engine/core/Ref.h"

namespace zq {

class SceneObject;

class ClipBindings {
 public:
  /// Binds every clip of `file` under `root`; `missing` hears of each track whose child is
  /// not there (that track is then skipped).
  void bind(const AnimationFile& file, SceneObject& root, const std::function<void(const std::string&)>& missing);
  /// The targets of clip `clip`, in track order.
  std::span<const Ref<SceneObject>> of(std::size_t clip) const;
  void clear();

 private:
  std::vector<Ref<SceneObject>> targets_;  // every clip's tracks, clip after clip
  std::vector<std::size_t> first_;         // per clip: its first entry in targets_
  std::vector<std::size_t> count_;         // per clip: its track count
};

/// Lets each distinct message through once (names that match nothing, logged per player).
class OnceLog {
 public:
  /// True the first time `message` is seen.
  bool first(const std::string& message);

 private:
  std::vector<std::string> seen_;
};

}  // namespace zq
