// How the player heals by himself: after `time` seconds without damage, `value` health every
// `interval` seconds up to the maximum.
#pragma once

#include "engine/core/RecordCodec.h"

namespace zq::Strikeframe {

struct RegenirationSettings {
  float interval = 0.0f;  // s between two steps
  int value = 0;          // health per step
  float time = 0.0f;      // s without damage before the first step

  static void describeRecord(RecordDescriber<RegenirationSettings>& d) {
    d.field("interval", &RegenirationSettings::interval)
        .field("value", &RegenirationSettings::value)
        .field("time", &RegenirationSettings::time);
  }
};

}  // namespace zq::Strikeframe
