/*
 * Works out where a widget lies on screen by climbing to its root canvas and combining origins and
 * scales on the way back. frameOf does this recursively, and the getters read parts of its result.
 * The setters solve the same equations for anchoredPosition or sizeDelta. No frame is cached here,
 * so each call walks the ancestors again and sees the current anchors, scales and parents.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace zq {
namespace {

const Canvas* rootCanvasOn(const SceneObject& o) {
  const Canvas* c = o.getComponent<Canvas>();
  return c && c->enabled() && c->isRootCanvas() ? c : nullptr;
}

RectTransform::ScreenFrame screenFrame(const SceneObject& o) {
  RectTransform::ScreenFrame f;
  const glm::vec2 screen = Canvas::screenSizeOf(o);
  f.local = UiRect{0.0f, 0.0f, screen.x, screen.y};
  return f;
}

RectTransform::ScreenFrame parentFrameOf(const SceneObject& o) {
  const SceneObject* parent = o.parent();
  return parent ? RectTransform::frameOf(*parent) : screenFrame(o);
}

// The anchors' region in the parent's local space.
void anchorRegion(const RectTransform& rt, const RectTransform::ScreenFrame& parent, glm::vec2& min, glm::vec2& max) {
  const glm::vec2 pmin = parent.local.min();
  const glm::vec2 psize = parent.local.size();
  min = pmin + psize * rt.anchorMin;
  max = pmin + psize * rt.anchorMax;
}

}  // namespace

RectTransform::ScreenFrame RectTransform::frameOf(const SceneObject& o) {
  if (const Canvas* canvas = rootCanvasOn(o)) {
    const float s = canvas->scale();
    ScreenFrame f;
    f.scale = glm::vec2(s);
    // Pixels to canvas units: a 1920 x 1080 screen at scale 2 is 960 x 540 units.
    const glm::vec2 size = canvas->screenSize() / s;
    f.local = UiRect{0.0f, 0.0f, size.x, size.y};
    return f;
  }
  const ScreenFrame parent = parentFrameOf(o);
  // An enabled nested canvas fills its parent's rectangle; a RectTransform on the same object is
  // not consulted.
  if (const Canvas* nested = o.getComponent<Canvas>(); nested && nested->enabled()) return parent;
  const RectTransform* rt = o.getComponent<RectTransform>();
  if (!rt) return parent;

  glm::vec2 amin, amax;
  anchorRegion(*rt, parent, amin, amax);
  // Equal anchors make the region empty, so the size is sizeDelta itself. Anchors 0 to 1 in a
  // parent 960 wide with sizeDelta -20 give 940.
  const glm::vec2 size = (amax - amin) + rt->sizeDelta;
  // The reference point is the pivot's fraction of the anchor region: with anchors 0 to 1 in that
  // parent, pivot 0.5 and anchoredPosition 10, it is 480 + 10 = 490.
  const glm::vec2 pivotInParent = amin + (amax - amin) * rt->pivot + rt->anchoredPosition;
  const glm::vec3 localScale = o.transform().localScale();
  ScreenFrame f;
  // Only the parent's scale moves the origin. The widget's own scale goes into f.scale alone,
  // which is why it scales about its pivot.
  f.origin = parent.origin + pivotInParent * parent.scale;
  f.scale = parent.scale * glm::vec2(localScale.x, localScale.y);
  // Shifted to put the pivot at (0, 0): width 100 with pivot 0.5 runs from -50 to 50.
  f.local = UiRect{-size.x * rt->pivot.x, -size.y * rt->pivot.y, size.x, size.y};
  return f;
}

UiRect RectTransform::rect() const { return frameOf(object()).local; }

UiRect RectTransform::screenRect() const {
  const ScreenFrame f = frameOf(object());
  const glm::vec2 a = f.origin + f.local.min() * f.scale;
  const glm::vec2 b = f.origin + f.local.max() * f.scale;
  // A negative scale swaps the corners, so they are sorted again.
  return UiRect::fromMinMax(glm::min(a, b), glm::max(a, b));
}

glm::vec2 RectTransform::screenPosition() const { return frameOf(object()).origin; }

void RectTransform::setScreenPosition(glm::vec2 pixels) {
  const ScreenFrame parent = parentFrameOf(object());
  // Under a parent scaled to nothing no anchoredPosition could move the widget, so it is left as
  // it was.
  if (std::fabs(parent.scale.x) < 1e-12f || std::fabs(parent.scale.y) < 1e-12f) return;
  // A correction to the current value, which leaves anchors and pivot alone: 30 pixels too far
  // left under a parent scale of 2 adds 15.
  anchoredPosition += (pixels - frameOf(object()).origin) / parent.scale;
}

glm::vec2 RectTransform::canvasPosition() const {
  const Canvas* root = canvas();
  return screenPosition() / (root ? root->scale() : 1.0f);
}

void RectTransform::setCanvasPosition(glm::vec2 position) {
  const Canvas* root = canvas();
  setScreenPosition(position * (root ? root->scale() : 1.0f));
}

glm::vec2 RectTransform::screenScale() const { return frameOf(object()).scale; }

Canvas* RectTransform::canvas() const {
  Canvas* found = nullptr;
  for (const SceneObject* o = &object(); o; o = o->parent()) {
    // The climb goes on after a match, so the outermost enabled canvas wins over nested ones.
    if (Canvas* c = o->getComponent<Canvas>(); c && c->enabled()) found = c;
  }
  return found;
}

void RectTransform::setSize(glm::vec2 size) {
  glm::vec2 amin, amax;
  anchorRegion(*this, parentFrameOf(object()), amin, amax);
  // The inverse of the size in frameOf: 940 wanted over a region of 960 stores -20.
  sizeDelta = size - (amax - amin);
}

void RectTransform::describe(Describer<RectTransform>& d) {
  d.field("anchorMin", &RectTransform::anchorMin)
      .field("anchorMax", &RectTransform::anchorMax)
      .field("pivot", &RectTransform::pivot)
      .field("anchoredPosition", &RectTransform::anchoredPosition)
      .field("sizeDelta", &RectTransform::sizeDelta);
}

}  // namespace zq
