// The muzzle's scatter in one animation state: before each shot the muzzle turns by a random
// angle in [minX, maxX] about x and [minY, maxY] about y (degrees).
#pragma once

#include <string>

#include "engine/core/RecordCodec.h"

namespace zq::Strikeframe {

struct BulletSpreadParam {
  std::string state;
  float maxX = 0.0f;
  float minX = 0.0f;
  float maxY = 0.0f;
  float minY = 0.0f;

  static void describeRecord(RecordDescriber<BulletSpreadParam>& d) {
    d.field("state", &BulletSpreadParam::state)
        .field("maxX", &BulletSpreadParam::maxX)
        .field("minX", &BulletSpreadParam::minX)
        .field("maxY", &BulletSpreadParam::maxY)
        .field("minY", &BulletSpreadParam::minY);
  }
};

}  // namespace zq::Strikeframe
