/*
 * Keeps the ball's material in step with the stored skin number. Start applies it once, and other
 * code calls back in after changing the preference. Both paths get their renderer through one
 * lookup that remembers its result.
 */
#include "game/economy/BallSkin.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/MeshRenderer.h"
#include "game/flow/PrefKeys.h"

namespace zq {

Ref<BallSkin> BallSkin::instance;

void BallSkin::awake() { instance = this; }

void BallSkin::start() { callback(); }

MeshRenderer* BallSkin::target() {
  // Looked up on first use, so a refresh does not depend on start having run.
  if (!renderer) renderer = object().getComponent<MeshRenderer>();
  return renderer.get();
}

void BallSkin::callback() {
  MeshRenderer* r = target();
  if (!r) return;
  const int skin = world().prefs().readInt(prefkey::Ball_mat);
  // With 5 materials, 0 to 4 pick from the list. The list is tried before the default mark, so 100
  // means default only while the list holds at most 100 materials.
  if (skin >= 0 && static_cast<std::size_t>(skin) < materials.size()) {
    r->setMaterial(materials[static_cast<std::size_t>(skin)]);
    return;
  }
  if (skin != prefkey::Ball_matDefaultSkin) {
    Log::warning("BallSkin on '{}': \"Ball_mat\" is {}, outside its {} skins; showing the default", object().path(),
                 skin, materials.size());
  }
  // The stored number is left alone, so an out-of-range value warns again on the next refresh.
  r->setMaterial(defalt);
}

void BallSkin::defaultSkin() {
  if (MeshRenderer* r = target()) r->setMaterial(defalt);
  // Stored even without a renderer, so the choice still holds for later refreshes.
  world().prefs().writeInt(prefkey::Ball_mat, prefkey::Ball_matDefaultSkin);
}

BallSkin* BallSkin::onPreviewBall(World& world) {
  SceneObject* ball = world.find(kPreviewBall);
  return ball ? ball->getComponent<BallSkin>() : nullptr;
}

void BallSkin::describe(Describer<BallSkin>& d) {
  d.field("materials", &BallSkin::materials)
      .field("renderer", &BallSkin::renderer)
      .field("defalt", &BallSkin::defalt)
      .operation("callback", &BallSkin::callback)
      .operation("defaultSkin", &BallSkin::defaultSkin);
}

}  // namespace zq
