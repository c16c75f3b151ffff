// The preview's draw: the gun is held lowered until the right Control key goes down, which
// plays the draw ("DrawTrigger") and keeps it drawn ("IsDraw").
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace zq::Strikeframe {

class CharacterAnimations : public Component {
 public:
  void start() override;
  void update() override;

 private:
  Ref<Animator> animator_;
};

}  // namespace zq::Strikeframe
