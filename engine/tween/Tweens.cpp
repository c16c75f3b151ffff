/*
 * Moves, scales or counts toward an end value over time for the objects of one world. start()
 * appends a tween, and the handle it returns sets delay, ease, clock and callback, finding the
 * tween by id because the storage may move. afterUpdate() then advances each tween, writes its
 * value and calls back when it finishes. Tweens that end during a pass are only flagged, and are
 * erased once passDepth_ is back to 0, so the indices in use stay valid.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Placement.h"
#include "engine/ui/RectTransform.h"

namespace zq {
namespace {

// A duration met to within float rounding counts as met: fifty frames of 0.02 s end a 1 s tween.
constexpr float kEndTolerance = 1e-5f;

}  // namespace

// ---------------------------------------------------------------- handle

Tweens::Handle& Tweens::Handle::delay(float seconds) {
  // Like the other handle calls, this does nothing once the tween has ended. A negative delay
  // counts as 0.
  if (Tween* t = owner_->find(id_)) t->delay = std::max(0.0f, seconds);
  return *this;
}

Tweens::Handle& Tweens::Handle::ease(Ease ease) {
  if (Tween* t = owner_->find(id_)) t->ease = ease;
  return *this;
}

Tweens::Handle& Tweens::Handle::clock(TweenClock clock) {
  if (Tween* t = owner_->find(id_)) t->clock = clock;
  return *this;
}

Tweens::Handle& Tweens::Handle::onComplete(std::function<void()> fn) {
  if (Tween* t = owner_->find(id_)) t->done = std::move(fn);
  return *this;
}

// ---------------------------------------------------------------- tweens

Tweens& Tweens::of(World& world) {
  // Each world gets one Tweens, created on first use, owned by the world and registered as one of
  // its systems.
  if (Tweens* existing = world.service<Tweens>()) return *existing;
  Tweens& tweens = world.ownService(std::make_unique<Tweens>(world));
  world.addSystem(&tweens);
  return tweens;
}

Tweens::Tweens(World& world) : world_(world) { tweens_.reserve(256); }

Tweens::~Tweens() = default;

Tweens::Handle Tweens::start(TweenProperty property, Object& target, const glm::vec3& to, float duration) {
  // Growing the vector may move every tween, so no pointer or reference to one may be kept across
  // a start.
  Tween& t = tweens_.emplace_back();
  t.id = TweenId{nextId_++};
  t.property = property;
  t.target = &target;
  // A duration of 0 is allowed: the tween jumps to its end in the first update after its delay.
  t.duration = std::max(0.0f, duration);
  t.to = to;
  return Handle(*this, t.id);
}

Tweens::Handle Tweens::move(SceneObject& object, const glm::vec3& world, float duration) {
  return start(TweenProperty::Position, object, world, duration);
}

Tweens::Handle Tweens::moveLocal(SceneObject& object, const glm::vec3& local, float duration) {
  return start(TweenProperty::LocalPosition, object, local, duration);
}

Tweens::Handle Tweens::moveCanvas(SceneObject& widget, const glm::vec2& canvas, float duration) {
  return start(TweenProperty::CanvasPosition, widget, glm::vec3(canvas, 0.0f), duration);
}

Tweens::Handle Tweens::scale(SceneObject& object, const glm::vec3& localScale, float duration) {
  return start(TweenProperty::Scale, object, localScale, duration);
}

Tweens::Handle Tweens::value(Object& owner, float from, float to, float duration, std::function<void(float)> set) {
  Handle h = start(TweenProperty::Value, owner, glm::vec3(to, 0.0f, 0.0f), duration);
  // start() has just appended this tween, so it is the last one.
  Tween& t = tweens_.back();
  t.from = glm::vec3(from, 0.0f, 0.0f);
  t.begun = true;  // the start value is given, not read from the target
  t.set = std::move(set);
  return h;
}

Tweens::Tween* Tweens::find(TweenId id) {
  // Set-up calls follow the start at once, so the tween is nearly always the last one.
  for (auto it = tweens_.rbegin(); it != tweens_.rend(); ++it) {
    // Ids are not reused, so the search can stop at the first match; an ended tween awaiting
    // removal counts as not found.
    if (it->id == id) return it->ended ? nullptr : &*it;
  }
  return nullptr;
}

int Tweens::kill(const Object& target) {
  int killed = 0;
  for (Tween& t : tweens_) {
    if (t.ended || t.target.get() != &target) continue;
    // Killed tweens stay where they are and their completion callback is not called.
    t.ended = true;
    ++killed;
  }
  if (passDepth_ == 0) std::erase_if(tweens_, [](const Tween& t) { return t.ended; });
  return killed;
}

int Tweens::killAll() {
  int killed = 0;
  for (Tween& t : tweens_) {
    if (!t.ended) ++killed;
    t.ended = true;
  }
  // During a pass the loop in afterUpdate() still indexes the vector, so clearing is left to its
  // end.
  if (passDepth_ == 0) tweens_.clear();
  return killed;
}

bool Tweens::isRunning(TweenId id) const {
  // A tween still in its delay counts as running.
  return std::any_of(tweens_.begin(), tweens_.end(), [id](const Tween& t) { return t.id == id && !t.ended; });
}

std::size_t Tweens::count() const {
  return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const Tween& t) { return !t.ended; }));
}

glm::vec3 Tweens::current(const Tween& t, Object& target) {
  // The cast holds because only value() accepts an owner of another type, and it sets `begun`, so
  // advance() does not ask for its start value.
  auto& object = static_cast<SceneObject&>(target);
  switch (t.property) {
    case TweenProperty::Position: return Placement::position(object);
    case TweenProperty::LocalPosition: return object.transform().localPosition();
    case TweenProperty::CanvasPosition: {
      const RectTransform* rect = object.getComponent<RectTransform>();
      // Without a RectTransform there is nothing to read or move; the tween just runs out its time
      // and still completes.
      return rect ? glm::vec3(rect->canvasPosition(), 0.0f) : t.to;
    }
    case TweenProperty::Scale: return object.transform().localScale();
    case TweenProperty::Value: break;
  }
  return t.from;
}

void Tweens::apply(Tween& t, Object& target, const glm::vec3& value) {
  // The owner of a number tween may be any Object, so this case must leave before the cast below.
  if (t.property == TweenProperty::Value) {
    if (t.set) t.set(value.x);
    return;
  }
  auto& object = static_cast<SceneObject&>(target);
  switch (t.property) {
    case TweenProperty::Position: Placement::setPosition(object, value); break;
    case TweenProperty::LocalPosition: object.transform().setLocalPosition(value); break;
    case TweenProperty::CanvasPosition:
      if (RectTransform* rect = object.getComponent<RectTransform>()) rect->setCanvasPosition(glm::vec2(value));
      break;
    case TweenProperty::Scale: object.transform().setLocalScale(value); break;
    case TweenProperty::Value: break;
  }
}

bool Tweens::advance(Tween& t, float dt) {
  Object* target = t.target.get();
  if (!target) {
    t.ended = true;  // its object is gone: nothing to move and nobody to tell
    return false;
  }
  t.elapsed += dt;
  // elapsed includes the delay. With a delay of 0.5 s and a duration of 1 s, 0.75 s elapsed means
  // progress 0.25, so time beyond the delay is not lost.
  if (t.elapsed < t.delay) return false;
  if (!t.begun) {
    t.begun = true;
    // Read only now, not at the start, so a delayed tween sets out from wherever its target has
    // got to in the meantime.
    t.from = current(t, *target);
  }
  const float run = t.elapsed - t.delay;
  // Also true at once for a duration of 0, which keeps the division below from dividing by zero.
  const bool finished = run >= t.duration - kEndTolerance;
  // The last step takes `to` itself, so the target lands on it without rounding. Before that,
  // going from 2 to 10 with InQuad at progress 0.5 gives 2 + 8 * 0.25 = 4.
  const glm::vec3 value = finished ? t.to : t.from + (t.to - t.from) * applyEase(t.ease, run / t.duration);
  // Must come before apply(): a setter may kill this very tween, and a later assignment would
  // bring it back to life.
  t.ended = finished;
  apply(t, *target, value);
  return finished;
}

void Tweens::afterUpdate() {
  const float gameDt = world_.time().deltaTime();
  const float realDt = world_.time().unscaledDeltaTime();
  ++passDepth_;
  // By index, and only the tweens that were there when the pass began: a callback may start
  // tweens (which wait for the next pass) and so move the storage.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (tweens_[i].ended) continue;
    // At time scale 0 the game delta is 0, so only tweens on the real clock go on.
    const float dt = tweens_[i].clock == TweenClock::Game ? gameDt : realDt;
    // Only a tween that ran to its end calls back; one that was killed or lost its target is
    // dropped silently.
    if (!advance(tweens_[i], dt) || !tweens_[i].done) continue;
    // Moved into a local because the callback may start tweens, and the function must not be moved
    // while it runs. The tween is already flagged as ended, so isRunning() is false for it inside
    // the callback.
    const std::function<void()> done = std::move(tweens_[i].done);
    tweens_[i].done = nullptr;
    done();
  }
  --passDepth_;
  if (passDepth_ == 0) std::erase_if(tweens_, [](const Tween& t) { return t.ended; });
}

}  // namespace zq
