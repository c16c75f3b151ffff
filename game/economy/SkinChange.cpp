/*
 * Animates the panel's container towards the height chosen by a shared open flag. The buttons only
 * flip that flag; the movement happens in update.
 */
#include "game/economy/SkinChange.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace zq {

bool SkinChange::isOpen = false;

void SkinChange::start() {
  container = object().findChild("Container");
  if (!container) Log::warning("SkinChange on '{}': no child named Container", object().path());
  // The flag is static and outlives a scene, so it is reset here.
  isOpen = false;
}

void SkinChange::update() {
  SceneObject* c = container.get();
  if (!c) return;
  Transform& t = c->transform();
  glm::vec3 scale = t.localScale();
  const float target = isOpen ? 1.0f : 0.0f;
  // Eases 12 times the gap per second; a long frame lands on the target instead of overshooting.
  const float blend = std::min(1.0f, std::max(0.0f, 12.0f * world().time().deltaTime()));
  // While opening from 0 at 60 frames per second, blend is 0.2, giving heights of 0.2, then 0.36.
  scale.y += (target - scale.y) * blend;
  t.setLocalScale(scale);
}

void SkinChange::describe(Describer<SkinChange>& d) {
  d.operation("OnClickBtn", &SkinChange::OnClickBtn).operation("OnExitBtn", &SkinChange::OnExitBtn);
}

}  // namespace zq
