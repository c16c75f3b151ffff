// The countdown on the revive-offer popup: each time the popup opens, its label counts the
// seconds from 0 to 5 while its fill grows to full; then it stands still and the popup stays
// until closed. Closing it offers the out-of-health popup instead.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class Image;
class Text;

class RewardInitPopup : public Component {
 public:
  /// Filled from 0 to 1 over the countdown.
  Ref<Image> timer;
  Ref<Text> timerText;
  int count = 5;
  float interval = 0.0f;
  /// Whole seconds counted so far.
  int totatTime = 0;

  void onEnable() override;
  void update() override;

  /// Hides this popup at once and opens "Health" through the scene's popup service.
  void Close();

  static void describe(Describer<RewardInitPopup>& d);

 private:
  bool counting_ = false;
};

}  // namespace zq
