// Analytics markers on buttons and screens: they name what they mark and send nothing; the
// events the game sends are the level events.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class SendAnalyticsForButtons : public Component {
 public:
  std::string buttonName;
  static void describe(Describer<SendAnalyticsForButtons>& d) { d.field("buttonName", &SendAnalyticsForButtons::buttonName); }
};

class SendAnalyticsForScreens : public Component {
 public:
  std::string MenuName;
  static void describe(Describer<SendAnalyticsForScreens>& d) { d.field("MenuName", &SendAnalyticsForScreens::MenuName); }
};

}  // namespace zq
