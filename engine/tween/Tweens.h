// Tweens: move, scale or ease a value to a target over a duration, with a delay, a named ease
// and a completion callback. A world's tweens advance once per frame, after the updates and
// routines; in game time (standing still at time scale 0) or in real time.
//
//   Tweens::of(world).move(coin, target, 0.8f).ease(Ease::OutExpo).onComplete([this] { ++arrived; });
//
// A tween whose target is destroyed ends silently (no callback). Storage is reserved up front
// and reused, so running tweens allocate nothing; a callback or setter that captures no more
// than two pointers is stored without allocating either. A completion callback may start
// tweens (they begin in the next frame's pass); a value setter must not.
#pragma once

#include <glm/glm.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"
#include "engine/tween/Ease.h"

namespace zq {

class World;
class SceneObject;

/// Which clock a tween runs on.
enum class TweenClock {
  Game,  // game time: stands still at time scale 0
  Real,  // real time, whatever the time scale
};

/// What a tween changes.
enum class TweenProperty {
  Position,        // world position in world units (a widget through its canvas, Placement.h)
  LocalPosition,   // the transform's local position
  CanvasPosition,  // a widget's pivot in canvas units (RectTransform::canvasPosition)
  Scale,           // the transform's local scale
  Value,           // a float handed to a setter
};

struct TweenId {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const TweenId&) const = default;
};

class Tweens : public WorldSystem {
 public:
  /// Sets up a tween just started; every call may be left out.
  class Handle {
   public:
    /// Seconds to wait before the tween begins; its start value is taken when it begins.
    Handle& delay(float seconds);
    Handle& ease(Ease ease);
    Handle& clock(TweenClock clock);
    /// Called once when the tween reaches its end value; not when it is killed or its target dies.
    Handle& onComplete(std::function<void()> fn);
    TweenId id() const { return id_; }

   private:
    friend class Tweens;
    Handle(Tweens& owner, TweenId id) : owner_(&owner), id_(id) {}
    Tweens* owner_;
    TweenId id_;
  };

  /// The world's tweens, set up on first use.
  static Tweens& of(World& world);
  explicit Tweens(World& world);
  ~Tweens() override;
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  /// Moves `object` to `world` (world units) in `duration` seconds.
  Handle move(SceneObject& object, const glm::vec3& world, float duration);
  Handle moveLocal(SceneObject& object, const glm::vec3& local, float duration);
  /// Moves a widget's pivot to `canvas` (canvas units); an object with no RectTransform on a
  /// canvas is left alone.
  Handle moveCanvas(SceneObject& widget, const glm::vec2& canvas, float duration);
  /// Scales `object` to `localScale`.
  Handle scale(SceneObject& object, const glm::vec3& localScale, float duration);
  /// Eases a float from `from` to `to`, handing each value to `set`; ends when `owner` dies.
  Handle value(Object& owner, float from, float to, float duration, std::function<void(float)> set);

  /// Ends every tween of `target` where it stands, without callbacks; returns how many.
  int kill(const Object& target);
  /// Ends every tween of the world, without callbacks; returns how many.
  int killAll();
  /// Waiting or running.
  bool isRunning(TweenId id) const;
  /// Tweens waiting or running.
  std::size_t count() const;
  /// Room for `tweens` at once (256 from the start), so a scene that knows its peak never grows
  /// the storage in play. A frame needs room for its running tweens plus those its completions
  /// start.
  void reserve(std::size_t tweens) { tweens_.reserve(tweens); }

  void afterUpdate() override;

 private:
  struct Tween {
    TweenId id;
    TweenProperty property = TweenProperty::Position;
    Ref<Object> target;
    TweenClock clock = TweenClock::Game;
    Ease ease = Ease::Linear;
    float duration = 0.0f;
    float delay = 0.0f;
    float elapsed = 0.0f;
    bool begun = false;
    bool ended = false;
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    std::function<void(float)> set;
    std::function<void()> done;
  };

  Handle start(TweenProperty property, Object& target, const glm::vec3& to, float duration);
  Tween* find(TweenId id);
  /// The property's current value on a live target.
  static glm::vec3 current(const Tween& t, Object& target);
  static void apply(Tween& t, Object& target, const glm::vec3& value);
  /// Advances one tween by `dt`; true once it has ended.
  bool advance(Tween& t, float dt);

  World& world_;
  std::vector<Tween> tweens_;
  std::uint64_t nextId_ = 1;
  int passDepth_ = 0;
};

}  // namespace zq
