// A burst of coins flying to the wallet icon when the menu pays diamonds. Coins come from a
// first-in first-out pool: add() makes maxCoins new ones and flies up to 30; each arrival puts
// its coin back and destroys the oldest pooled one, so every coin that flies is used once. It
// only counts arrivals; the caller credits the wallet.
#pragma once

#include <glm/glm.hpp>

#include <deque>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Ease.h"

namespace zq {

class CoinAnimation : public Component {
 public:
  /// Coins add() flies (those beyond the pool are skipped).
  static constexpr int kBurst = 30;

  TemplateRef coinTemplate;
  /// The wallet icon.
  Ref<SceneObject> target;
  /// Coins add() creates.
  int maxCoins = 0;
  std::deque<Ref<SceneObject>> coinsQueue;
  float minAnimDuration = 0.5f;
  float maxAnimDuration = 1.0f;
  Ease easeType = Ease::Linear;
  /// Horizontal scatter of the start positions (world units).
  float spread = 0.0f;
  /// Where coins fly (world units), taken from `target` at wake-up.
  glm::vec3 targetPosition{0.0f};

  void awake() override;

  /// A burst from this object's position.
  void add();
  /// `amount` coins from `collectedCoinPosition` (world units), from the pool as it is.
  void AddCoins(glm::vec3 collectedCoinPosition, int amount);

  /// Coins that arrived since the component was created.
  int Coins() const { return _c; }
  void setCoins(int coins) { _c = coins; }

  static void describe(Describer<CoinAnimation>& d);

 private:
  void animate(int count, glm::vec3 from);
  void arrived(Ref<SceneObject> coin);

  int _c = 0;
};

}  // namespace zq
