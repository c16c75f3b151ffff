// The landing dip: after a landing the camera sinks by BobAmount over BobDuration and rises back
// over another BobDuration, one physics step at a time.
#pragma once

#include "engine/core/RecordCodec.h"
#include "engine/time/Routine.h"

namespace zq {
class Time;
}

namespace zq::Strikeframe {

struct NGLerpControlledBob {
  float BobDuration = 0.0f;  // (s) of each half
  float BobAmount = 0.0f;    // (m) of the deepest dip
  float m_Offset = 0.0f;

  float Offset() const { return m_Offset; }
  Routine DoBobCycle(const Time& time);

  static void describeRecord(RecordDescriber<NGLerpControlledBob>& d) {
    d.field("BobDuration", &NGLerpControlledBob::BobDuration).field("BobAmount", &NGLerpControlledBob::BobAmount);
  }
};

}  // namespace zq::Strikeframe
