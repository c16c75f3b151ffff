/*
 * Draws the player's position within a group of five levels. The stored index becomes a level
 * number, its remainder picks the dots to mark, and its quotient gives the numbers on the labels.
 * The dot, highlight and label lists are parallel, so the same index must refer to the same
 * position in each.
 */
#include "game/flow/LevelProgression.h"

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/flow/Lists.h"
#include "game/flow/PrefKeys.h"

namespace zq {

Ref<LevelProgression> LevelProgression::instance;

void LevelProgression::awake() {
  if (!instance) instance = this;
}

void LevelProgression::start() {
  currentLevel = world().prefs().readInt(prefkey::LevelID) + 1;
  const int k = currentLevel % kDots;
  // A remainder of 0 means the fifth level of a group: level 10 marks dots 0 to 3 as passed and
  // highlights dot 4.
  if (k == 0) {
    for (int i = 0; i < kDots - 1; ++i) UIReset(i);
    UIChange(kDots - 1);
  } else {
    // Level 7 has remainder 2, so dots 0 and 1 are reset and dot 1 is then highlighted. The order
    // matters, because UIReset turns off the highlight that UIChange turns on.
    for (int i = 0; i < k; ++i) UIReset(i);
    UIChange(k - 1);
  }
  setLevelText();
}

void LevelProgression::UIChange(int ID) {
  if (Image* dot = at(levels, ID)) dot->setEnabled(false);
  if (Image* highlight = at(selectedImage, ID)) highlight->setEnabled(true);
}

void LevelProgression::UIReset(int ID) {
  if (Image* dot = at(levels, ID)) {
    dot->sprite = previousImage;
    // White leaves the sprite's own colours untinted.
    dot->color = glm::vec4(1.0f);
  }
  if (Image* highlight = at(selectedImage, ID)) highlight->setEnabled(false);
}

void LevelProgression::setLevelText() {
  int base = kDots * (currentLevel / kDots);
  // Level 10 divides to a base of 10, which would start the next group; stepping back to 5 gives
  // labels 6 to 10, the same as for level 7.
  if (currentLevel % kDots == 0) base -= kDots;
  for (int i = 0; i < kDots; ++i) {
    // The last label always closes the group: base + 5.
    const int number = i < kDots - 1 ? base + i + 1 : base + kDots;
    if (Text* label = at(levelText, i)) label->text = fmt::format_int(number).str();
  }
}

void LevelProgression::describe(Describer<LevelProgression>& d) {
  d.field("levels", &LevelProgression::levels)
      .field("levelText", &LevelProgression::levelText)
      .field("selectedImage", &LevelProgression::selectedImage)
      .field("previousImage", &LevelProgression::previousImage)
      .field("rateusPopUp", &LevelProgression::rateusPopUp)
      .field("isTutorial", &LevelProgression::isTutorial)
      .operation("UIChange", &LevelProgression::UIChange)
      .operation("UIReset", &LevelProgression::UIReset)
      .operation("setLevelText", &LevelProgression::setLevelText);
}

}  // namespace zq
