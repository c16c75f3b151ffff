/*
 * Spawns coin objects and tweens them to a target point, counting the ones that land. add() fills
 * coinsQueue and AddCoins() uses whatever is already there; both go through animate(), which takes
 * coins off the front and hands each finished tween to arrived(). The pool therefore shrinks by
 * one at each launch and keeps its size at each landing. awake() has to run before a launch,
 * because it sets targetPosition.
 */
#include "game/economy/CoinAnimation.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Placement.h"

namespace zq {

void CoinAnimation::awake() {
  // Taken once: a target that moves later is not followed.
  if (SceneObject* t = target.get()) targetPosition = Placement::position(*t);
}

void CoinAnimation::add() {
  if (!coinTemplate) {
    Log::warning("CoinAnimation on '{}': no coin template", object().path());
  } else {
    // With an empty pool and maxCoins = 12, twelve coins fly and the other 18 turns of the burst
    // find nothing to launch.
    for (int i = 0; i < maxCoins; ++i) {
      SceneObject* coin = world().instantiate(*coinTemplate.target, transform().position(), glm::quat(1, 0, 0, 0), &object());
      // A failed copy ends the filling, but the coins already queued still fly.
      if (!coin) break;
      coin->setActive(true);
      coinsQueue.emplace_back(coin);
    }
  }
  animate(kBurst, Placement::position(object()));
}

void CoinAnimation::AddCoins(glm::vec3 collectedCoinPosition, int amount) { animate(amount, collectedCoinPosition); }

void CoinAnimation::animate(int count, glm::vec3 from) {
  Random& random = world().random();
  Tweens& tweens = Tweens::of(world());
  for (int i = 0; i < count; ++i) {
    // A coin destroyed from outside is dropped from the pool.
    while (!coinsQueue.empty() && !coinsQueue.front()) coinsQueue.pop_front();
    // Running out of coins is not an error: the remaining turns simply pass.
    if (coinsQueue.empty()) continue;
    Ref<SceneObject> coin = coinsQueue.front();
    coinsQueue.pop_front();
    coin->setActive(true);
    Placement::setPosition(*coin, {from.x + random.range(-spread, spread), from.y, from.z});
    const float duration = random.range(minAnimDuration, maxAnimDuration);
    // The tween holds a Ref to the coin, so arrived() can still be called for it once it has left
    // the queue.
    tweens.move(*coin, targetPosition, duration).ease(easeType).onComplete([this, coin] { arrived(coin); });
  }
}

void CoinAnimation::arrived(Ref<SceneObject> coin) {
  // Pushing before popping guarantees that the queue has a front. If the pool was empty, the coin
  // that has just landed is itself the oldest and is destroyed.
  coinsQueue.push_back(coin);
  Ref<SceneObject> oldest = coinsQueue.front();
  coinsQueue.pop_front();
  if (SceneObject* o = oldest.get()) world().destroy(*o);
  ++_c;
}

void CoinAnimation::describe(Describer<CoinAnimation>& d) {
  d.field("coinTemplate", &CoinAnimation::coinTemplate)
      .field("target", &CoinAnimation::target)
      .field("maxCoins", &CoinAnimation::maxCoins)
      .field("minAnimDuration", &CoinAnimation::minAnimDuration)
      .field("maxAnimDuration", &CoinAnimation::maxAnimDuration)
      .field("easeType", &CoinAnimation::easeType)
      .field("spread", &CoinAnimation::spread)
      .operation("add", &CoinAnimation::add);
}

}  // namespace zq
