// One face-down card of the daily reward: each time it is shown its question mark starts plain
// and lights up after delayForAnim seconds.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/Routine.h"

namespace zq {

class Image;
class Text;

class DailyRewardUI : public Component {
 public:
  Ref<Image> rewardIcon;
  Ref<Text> rewardAmount;
  Ref<Image> questionMark;
  /// Not played.
  Ref<SceneObject> cardFlip;
  float delayForAnim = 0.0f;
  std::string normalQuestionMark;
  std::string highlightedQuestionMark;

  void onEnable() override;

  /// Shows the plain question mark, then the lit one after delayForAnim.
  void SetQuestionMark();
  void PlayCardSound() {}

  static void describe(Describer<DailyRewardUI>& d);

 private:
  Routine highlightLater();
};

}  // namespace zq
