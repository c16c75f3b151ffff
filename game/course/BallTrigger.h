// A trigger volume that calls scene bindings when an object with `tag` (the ball unless set)
// enters it: it starts a lift, slows time, opens a panel. With `once` it acts the first
// time only.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class BallTrigger : public Component {
 public:
  std::string tag = "Ball";
  bool once = true;
  EventList onEnter;

  void onTriggerEnter(Collider& other) override;

  static void describe(Describer<BallTrigger>& d) {
    d.field("tag", &BallTrigger::tag).field("once", &BallTrigger::once).field("onEnter", &BallTrigger::onEnter);
  }

 private:
  bool fired_ = false;
};

}  // namespace zq
