// A sprite (or a plain coloured rectangle without one) filling the widget's rectangle; a
// Filled image shows only fillAmount of it, for bars and radial timers. A panel is an Image.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace zq {

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

class Image : public Graphic {
 public:
  std::string sprite;  // texture name under content/textures, empty for a plain rectangle
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  /// Shown part with type Filled, 0..1 (clamped when set through setFillAmount).
  float fillAmount = 1.0f;
  /// Where the fill starts: for Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; radial
  /// fills 0 bottom, 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  void setFillAmount(float amount);

  static void describe(Describer<Image>& d);
};

}  // namespace zq
