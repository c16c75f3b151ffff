/*
 * Clamps the fill amount, so 1.5 becomes 1 and -0.2 becomes 0, and describes the image's fields
 * after those shared by graphics, with the clamping setter as an operation.
 */
#include "engine/ui/Image.h"

#include <algorithm>

namespace zq {

void Image::setFillAmount(float amount) { fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::describe(Describer<Image>& d) {
  describeGraphic(d);
  d.field("sprite", &Image::sprite)
      .field("type", &Image::type)
      .field("fillMethod", &Image::fillMethod)
      .field("fillAmount", &Image::fillAmount)
      .field("fillOrigin", &Image::fillOrigin)
      .field("fillClockwise", &Image::fillClockwise)
      .field("preserveAspect", &Image::preserveAspect);
  d.operation("SetFillAmount", &Image::setFillAmount);
}

}  // namespace zq
