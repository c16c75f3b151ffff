/*
 * Turns the screen size into a canvas scale, gathers the graphics below a canvas, and registers
 * the canvas with the world's UiEventSystem while it is enabled. Screen size and registration both
 * go through services of the object's world, so without them the size falls back to a fixed value
 * and registration does nothing.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiEventSystem.h"

namespace zq {
namespace {

void collect(const SceneObject& o, std::vector<Graphic*>& out) {
  // An inactive object cuts off its whole subtree, while a disabled graphic is skipped alone and
  // its children are still visited.
  if (!o.activeInHierarchy()) return;
  for (const auto& c : o.components()) {
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled()) out.push_back(g);
  }
  for (Transform* child : o.transform().children()) collect(child->object(), out);
}

}  // namespace

glm::vec2 Canvas::screenSizeOf(const SceneObject& o) {
  const World* w = o.world();
  const InputState* input = w ? w->service<InputState>() : nullptr;
  return input ? input->screenSize() : glm::vec2(1280.0f, 720.0f);
}

glm::vec2 Canvas::screenSize() const { return screenSizeOf(object()); }

float Canvas::scale() const {
  constexpr float kMin = 1e-4f;
  if (scaleMode == CanvasScaleMode::ConstantPixelSize) return std::max(scaleFactor, kMin);
  const glm::vec2 screen = screenSize();
  // The floor of 1 keeps the divisions below defined when scene data holds a zero or negative
  // reference size.
  const glm::vec2 ref = glm::max(referenceResolution, glm::vec2(1.0f));
  // Blending in log space keeps the result between the two fits for any aspect ratio.
  const float logW = std::log2(screen.x / ref.x);
  // With an 800 x 600 reference on a 1600 x 600 screen, logW is 1 and logH is 0; a match of 0.5
  // gives 2^0.5, about 1.41.
  const float logH = std::log2(screen.y / ref.y);
  const float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  return std::max(std::exp2(logW + (logH - logW) * t), kMin);
}

bool Canvas::isRootCanvas() const {
  for (const SceneObject* o = object().parent(); o; o = o->parent()) {
    if (const Canvas* c = o->getComponent<Canvas>(); c && c->enabled()) return false;
  }
  return true;
}

Canvas& Canvas::rootCanvas() {
  Canvas* root = this;
  for (const SceneObject* o = object().parent(); o; o = o->parent()) {
    // No early exit: each enabled canvas further up replaces the last, so the outermost one wins.
    if (Canvas* c = o->getComponent<Canvas>(); c && c->enabled()) root = c;
  }
  return *root;
}

void Canvas::collectGraphics(std::vector<Graphic*>& out) const { collect(object(), out); }

void Canvas::onEnable() {
  if (World* w = object().world()) {
    if (UiEventSystem* ui = w->service<UiEventSystem>()) ui->addCanvas(*this, {});
  }
}

void Canvas::onDisable() {
  if (World* w = object().world()) {
    if (UiEventSystem* ui = w->service<UiEventSystem>()) ui->removeCanvas(*this, {});
  }
}

void Canvas::describe(Describer<Canvas>& d) {
  d.field("scaleMode", &Canvas::scaleMode)
      .field("referenceResolution", &Canvas::referenceResolution)
      .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
      .field("scaleFactor", &Canvas::scaleFactor)
      .field("sortOrder", &Canvas::sortOrder)
      .field("worldScale", &Canvas::worldScale);
}

}  // namespace zq
