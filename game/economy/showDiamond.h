// The ball shop's wallet caption: "Diamond: " and the "TotalDiamond" wallet, set once at start on
// the label of its own object.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class showDiamond : public Component {
 public:
  void start() override;
};

}  // namespace zq
