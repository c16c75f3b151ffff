#include "engine/anim/ClipBindings.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace zq {

void ClipBindings::bind(const AnimationFile& file, SceneObject& root,
                        const std::function<void(const std::string&)>& missing) {
  clear();
  std::vector<Ref<SceneObject>> bound;
  for (const AnimationClip& clip : file.clips) {
    first_.push_back(targets_.size());
    count_.push_back(clip.tracks.size());
    clip.bind(root, bound);
    for (std::size_t t = 0; t < bound.size(); ++t) {
      if (!bound[t]) missing("clip '" + clip.name + "' animates '" + clip.tracks[t].path + "', which is not a child");
      targets_.push_back(bound[t]);
    }
  }
}

std::span<const Ref<SceneObject>> ClipBindings::of(std::size_t clip) const {
  if (clip >= first_.size()) return {};
  return {targets_.data() + first_[clip], count_[clip]};
}

void ClipBindings::clear() {
  targets_.clear();
  first_.clear();
  count_.clear();
}

bool OnceLog::first(const std::string& message) {
  if (std::find(seen_.begin(), seen_.end(), message) != seen_.end()) return false;
  seen_.push_back(message);
  return true;
}

}  // namespace zq
