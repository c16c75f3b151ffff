/*
 * Advances one current clip per update: move the time, pose the bound objects, fire the events
 * passed, then stop a one-pass clip at its end. The current clip is an index into the loaded data,
 * and clip speeds and bindings use the same index, so all of them are renewed together on load.
 */
#include "engine/anim/ClipPlayer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace zq {

void ClipPlayer::reportOnce(const std::string& what) { reported_.warnOnce(*this, clips.name, what); }

void ClipPlayer::load() {
  // Reset before the data is replaced: the name queries use data_ unchecked whenever current_ is 0
  // or more.
  current_ = -1;
  data_ = loadForPlayer(*this, clips.name, bindings_, reported_);
  if (data_) speeds_.assign(data_->clips.size(), 1.0f);
}

void ClipPlayer::awake() {
  load();
  if (playAutomatically && !clip.empty()) play(clip);
}

int ClipPlayer::findClip(std::string_view name, const char* action) {
  if (!data_) return -1;
  const int index = data_->findClip(name);
  if (index < 0) reportOnce(std::string(action) + ": no clip '" + std::string(name) + "'");
  return index;
}

void ClipPlayer::play(std::string_view name) {
  const int index = findClip(name, "play");
  if (index < 0) return;
  current_ = index;
  time_ = 0.0;
  justStarted_ = true;
}

void ClipPlayer::stop() { current_ = -1; }

bool ClipPlayer::isPlaying(std::string_view name) const {
  return current_ >= 0 && data_->clips[static_cast<std::size_t>(current_)].name == name;
}

std::string_view ClipPlayer::playingClip() const {
  if (current_ < 0) return {};
  return data_->clips[static_cast<std::size_t>(current_)].name;
}

float ClipPlayer::clipSpeed(std::string_view name) const {
  // Searches the data directly, so asking about an unknown clip gives 1 without logging a warning.
  const int index = data_ ? data_->findClip(name) : -1;
  return index < 0 ? 1.0f : speeds_[static_cast<std::size_t>(index)];
}

void ClipPlayer::setClipSpeed(std::string_view name, float speed) {
  const int index = findClip(name, "set speed");
  if (index >= 0) speeds_[static_cast<std::size_t>(index)] = speed;
}

void ClipPlayer::update() {
  if (current_ < 0) return;
  const std::size_t index = static_cast<std::size_t>(current_);
  const std::shared_ptr<const AnimationFile> keep = data_;  // events may reload or stop the player
  const AnimationClip& c = keep->clips[index];
  const double before = time_;
  // The speed scales the step, not the total, so changing it mid-clip causes no jump: at speed 2 a
  // 0.1 s frame adds 0.2 s.
  time_ += static_cast<double>(world().time().deltaTime() * speeds_[index]);
  // Cleared before the events fire, so that a play() made by an event sets it again and the end
  // check below spares the newly started clip.
  const bool started = justStarted_;
  justStarted_ = false;
  c.sample(bindings_.of(index), c.clipTime(time_, c.loop));
  if (const ClipEvent* missed = c.fireEvents(object(), before, time_, c.loop, started)) {
    reported_.warnOnce(*this, clips.name, AnimationClip::describeMissed(*missed));
  }
  // A one-pass clip that reached its end stops there (an event may have started another).
  if (!c.loop && time_ >= c.length && current_ == static_cast<int>(index) && !justStarted_) current_ = -1;
}

void ClipPlayer::describe(Describer<ClipPlayer>& d) {
  d.field("clips", &ClipPlayer::clips)
      .field("clip", &ClipPlayer::clip)
      .field("playAutomatically", &ClipPlayer::playAutomatically)
      .operation("Play", &ClipPlayer::Play)
      .operation("Stop", &ClipPlayer::Stop);
}

}  // namespace zq
