/*
 * Resolves the renderer on each call, preferring the named target, and does nothing when there is
 * none.
 */
#include "game/shooter/selection/ColorLoader.h"

#include "engine/core/SceneObject.h"

namespace zq::Strikeframe {

void ColorLoader::setColor(const glm::vec4& colour) {
  MeshRenderer* renderer = target ? target.get() : object().getComponent<MeshRenderer>();
  if (renderer) renderer->setColor("_Color", colour);
}

}  // namespace zq::Strikeframe
