/*
 * Finds a graphic's rectangle and canvas through its object, and works out the final draw colour
 * on each call.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace zq {

void Graphic::setTintSource(Selectable* s) { tintSource_ = s; }

RectTransform* Graphic::rectTransform() const { return object().getComponent<RectTransform>(); }

Canvas* Graphic::canvas() const {
  if (const RectTransform* rt = rectTransform()) return rt->canvas();
  return nullptr;
}

glm::vec4 Graphic::drawColor() const {
  glm::vec4 c = color;
  // The tint applies only while the selectable still names this graphic as its own.
  if (const Selectable* s = tintSource_.get(); s && s->graphic() == this) c *= s->stateColor();
  c.a *= crossFadeAlpha * CanvasGroup::alphaOf(object());
  return c;
}

}  // namespace zq
