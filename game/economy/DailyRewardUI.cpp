/*
 * Swaps a card's question mark from its plain sprite to its lit one after a delay. Enabling the
 * card or calling SetQuestionMark() starts the sequence.
 */
#include "game/economy/DailyRewardUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zq {

void DailyRewardUI::onEnable() { SetQuestionMark(); }

void DailyRewardUI::SetQuestionMark() {
  if (Image* mark = questionMark.get()) mark->sprite = normalQuestionMark;
  // The plain sprite is set before the routine starts, so it shows for the whole delay.
  startRoutine(highlightLater());
}

Routine DailyRewardUI::highlightLater() {
  co_await waitSeconds(delayForAnim);
  // The image is looked up again after the wait, since it may have been destroyed meanwhile.
  if (Image* mark = questionMark.get()) mark->sprite = highlightedQuestionMark;
}

void DailyRewardUI::describe(Describer<DailyRewardUI>& d) {
  d.field("rewardIcon", &DailyRewardUI::rewardIcon)
      .field("rewardAmount", &DailyRewardUI::rewardAmount)
      .field("questionMark", &DailyRewardUI::questionMark)
      .field("cardFlip", &DailyRewardUI::cardFlip)
      .field("delayForAnim", &DailyRewardUI::delayForAnim)
      .field("normalQuestionMark", &DailyRewardUI::normalQuestionMark)
      .field("highlightedQuestionMark", &DailyRewardUI::highlightedQuestionMark)
      .operation("SetQuestionMark", &DailyRewardUI::SetQuestionMark)
      .operation("PlayCardSound", &DailyRewardUI::PlayCardSound);
}

}  // namespace zq
