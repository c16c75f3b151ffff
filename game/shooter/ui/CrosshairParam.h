// The crosshair's spread in one animation state of the held weapon: the bars sit at `force`
// times their rest offsets and slide there at `speed` canvas units per second.
#pragma once

#include <glm/glm.hpp>

#include <string>

#include "engine/core/RecordCodec.h"

namespace zq::Strikeframe::UI {

struct CrosshairParam {
  std::string state;
  float force = 0.0f;
  float speed = 0.0f;

  static void describeRecord(RecordDescriber<CrosshairParam>& d) {
    d.field("state", &CrosshairParam::state).field("force", &CrosshairParam::force).field("speed", &CrosshairParam::speed);
  }
};

/// Where the four bars go in one state (local positions, canvas units).
struct CrosshairVectors {
  glm::vec3 up{0.0f};
  glm::vec3 down{0.0f};
  glm::vec3 left{0.0f};
  glm::vec3 right{0.0f};
};

}  // namespace zq::Strikeframe::UI
