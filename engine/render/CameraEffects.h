// Post-effects a camera carries. Headless they are data: the platform renderer draws the enabled
// ones of the rendering camera after the scene, in the order sun shafts, bloom, colour grading,
// and the UI is drawn over the result untouched.
#pragma once

#include <glm/glm.hpp>

#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

/// Light streaks from the sun: sky pixels are blurred along the line towards the sun's place on
/// screen and added back. They fade out as the sun leaves the view and are gone behind the camera.
class SunShafts : public Component {
 public:
  glm::vec4 color{1.0f, 0.95f, 0.8f, 1.0f};
  float intensity = 0.8f;
  float blurLength = 0.6f;  // how far towards the sun each pixel gathers (fraction of the way)
  float fadeMargin = 0.3f;  // (viewport widths) outside the view over which the shafts fade out
  float radius = 0.4f;      // (viewport heights) of sky around the sun that sends out shafts

  static void describe(Describer<SunShafts>& d) {
    d.field("color", &SunShafts::color)
        .field("intensity", &SunShafts::intensity)
        .field("blurLength", &SunShafts::blurLength)
        .field("fadeMargin", &SunShafts::fadeMargin)
        .field("radius", &SunShafts::radius);
  }
};

/// Maps every colour through a 3D lookup texture from content/luts/ (a PNG strip of N tiles of
/// N x N: red across a tile, green down it, blue from tile to tile).
class ColorGrading : public Component {
 public:
  /// N for a lookup image of this many pixels (N*N wide, N high, N at least 2); 0 when it is none.
  static int lookupSize(int width, int height) { return height >= 2 && width == height * height ? height : 0; }

  std::string lookup = "identity.png";
  float intensity = 1.0f;  // 0 the picture as drawn, 1 fully graded

  static void describe(Describer<ColorGrading>& d) {
    d.field("lookup", &ColorGrading::lookup).field("intensity", &ColorGrading::intensity);
  }
};

/// A glow around bright pixels: what is brighter than the threshold is blurred through a chain of
/// half-size images and added back.
class Bloom : public Component {
 public:
  float threshold = 0.8f;  // brightness (0-1) where glowing starts
  float intensity = 1.0f;
  int iterations = 5;      // halvings of the blur chain (1-8)

  static void describe(Describer<Bloom>& d) {
    d.field("threshold", &Bloom::threshold).field("intensity", &Bloom::intensity).field("iterations", &Bloom::iterations);
  }
};

}  // namespace zq
