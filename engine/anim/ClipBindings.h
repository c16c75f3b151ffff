// What the two players (Animator, ClipPlayer) share: which object each track of each clip
// poses, found once when the player loads (the animated object itself or a descendant named by
// the track's path), and their warnings, each logged once.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/anim/AnimationFile.h"
#include "engine/core/Ref.h"

namespace zq {

class Component;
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

/// A player's warnings (names that match nothing): each distinct one logged once, naming the
/// player's type, object and animation.
class PlayerLog {
 public:
  explicit PlayerLog(const char* player) : player_(player) {}
  void warnOnce(const Component& owner, const std::string& animation, const std::string& what);

 private:
  const char* player_;
  std::vector<std::string> seen_;
};

/// Reads the animation `name` for the player `owner` and binds its clips under the owner's
/// object; what is wrong with it goes to `log`. Null when it does not load.
std::shared_ptr<const AnimationFile> loadForPlayer(const Component& owner, const std::string& name, ClipBindings& bindings,
                                                   PlayerLog& log);

}  // namespace zq
