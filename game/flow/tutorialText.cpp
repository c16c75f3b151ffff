/*
 * Pages through a list of tutorial messages, one visible at a time, with `ID` as the index of the
 * current one. Each move hides the old message, changes `ID` and shows the new one, then hides the
 * button that has reached its end.
 */
#include "game/flow/tutorialText.h"

#include "engine/log/Log.h"
#include "game/flow/Lists.h"
#include "game/flow/Show.h"

namespace zq {

void tutorialText::start() {
  setShown(at(TutorialText, 0), true);
  hide(PreviousButton);
}

void tutorialText::NextMessage() {
  show(PreviousButton);
  // The cast keeps an empty list at -1; an unsigned size would wrap to a huge number.
  if (ID < static_cast<int>(TutorialText.size()) - 1) {
    setShown(at(TutorialText, ID), false);
    ++ID;
    Log::info("Pressed");
    setShown(at(TutorialText, ID), true);
  }
  // The limit is a constant, not the list's size, so check it when messages are added or removed.
  if (ID > kLastNextId) hide(NextButton);
}

void tutorialText::PreviousMessage() {
  show(NextButton);
  if (ID > 0) {
    setShown(at(TutorialText, ID), false);
    --ID;
    Log::info("Pressed");
    setShown(at(TutorialText, ID), true);
  }
  if (ID == 0) hide(PreviousButton);
}

void tutorialText::describe(Describer<tutorialText>& d) {
  d.field("TutorialText", &tutorialText::TutorialText)
      .field("ID", &tutorialText::ID)
      .field("NextButton", &tutorialText::NextButton)
      .field("PreviousButton", &tutorialText::PreviousButton)
      .operation("NextMessage", &tutorialText::NextMessage)
      .operation("PreviousMessage", &tutorialText::PreviousMessage);
}

}  // namespace zq
