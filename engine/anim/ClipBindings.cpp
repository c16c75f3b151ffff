/*
 * Finds the object posed by each animation track once, when a player loads. The targets of all
 * clips lie in one flat list, cut into per-clip ranges by two parallel lists of start and count.
 * Loading clears the old targets first, so a failed load leaves none behind, and sends file
 * problems and unmatched tracks to the player's log.
 */
#include "engine/anim/ClipBindings.h"

#include <algorithm>

#include "engine/anim/AnimationLibrary.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace zq {

void ClipBindings::bind(const AnimationFile& file, SceneObject& root,
                        const std::function<void(const std::string&)>& missing) {
  clear();
  std::vector<Ref<SceneObject>> bound;
  for (const AnimationClip& clip : file.clips) {
    first_.push_back(targets_.size());
    count_.push_back(clip.tracks.size());
    clip.bind(root, bound);
    // An unmatched track still gets its null entry, which keeps entry t of a clip's range on track
    // t. Clips of 2 and 3 tracks give first_ 0, 2 and count_ 2, 3, so of(1) spans entries 2 to 4.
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

void PlayerLog::warnOnce(const Component& owner, const std::string& animation, const std::string& what) {
  // Only the text is compared, so the same message under another animation stays silent.
  if (std::find(seen_.begin(), seen_.end(), what) != seen_.end()) return;
  seen_.push_back(what);
  Log::warning("{} on '{}' (animation '{}'): {}", player_, owner.object().path(), animation, what);
}

std::shared_ptr<const AnimationFile> loadForPlayer(const Component& owner, const std::string& name, ClipBindings& bindings,
                                                   PlayerLog& log) {
  bindings.clear();
  if (!owner.object().world()) return nullptr;
  std::string error;
  std::shared_ptr<const AnimationFile> data = AnimationLibrary::of(owner.world()).animation(name, error);
  if (!data) {
    log.warnOnce(owner, name, error);
    return nullptr;
  }
  for (const std::string& p : data->problems) log.warnOnce(owner, name, p);
  bindings.bind(*data, owner.object(), [&](const std::string& what) { log.warnOnce(owner, name, what); });
  return data;
}

}  // namespace zq
