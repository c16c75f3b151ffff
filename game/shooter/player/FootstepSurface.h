// Footstep sounds of one surface: the physics material name they play on, and the sounds to
// choose from.
#pragma once

#include <string>
#include <vector>

#include "engine/core/RecordCodec.h"

namespace zq::Strikeframe {

struct FootstepSurface {
  std::string SurfaceName;                  // a physics material's name, or "Not Defined"
  std::vector<std::string> FootStepsSound;  // clips under content/sounds

  static void describeRecord(RecordDescriber<FootstepSurface>& d) {
    d.field("SurfaceName", &FootstepSurface::SurfaceName).field("FootStepsSound", &FootstepSurface::FootStepsSound);
  }
};

}  // namespace zq::Strikeframe
