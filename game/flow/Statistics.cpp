/*
 * Copies the stored play counters into the panel's labels and slider. The copy is made at start
 * and whenever LoadState is called, so a counter that changes while the panel is open shows only
 * after another call.
 */
#include "game/flow/Statistics.h"

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/flow/PrefKeys.h"

namespace zq {

namespace {

// A label the scene leaves unset is skipped, so a panel may show just some of the counters.
void showCount(const Ref<Text>& label, int value) {
  if (Text* t = label.get()) t->text = fmt::format_int(value).str();
}

}  // namespace

void Statistics::LoadState() {
  PreferenceStore& prefs = world().prefs();
  showCount(TotalPassed, prefs.readInt(prefkey::TotalPassed));
  showCount(TotalFailed, prefs.readInt(prefkey::TotalFailed));
  showCount(PassedLevels, prefs.readInt(prefkey::PassedLevels));
  showCount(TotalCollisions, prefs.readInt(prefkey::TotalCollisions));
  if (Text* t = TotalScores.get()) t->text = fmt::format("{} $", prefs.readInt(prefkey::Coins));
  // The experience label depends on the slider: without a slider its text stays as the scene set
  // it. The text is read back from the slider, not from the preference, so the two agree.
  if (Slider* slider = levelXP.get()) {
    slider->setValue(static_cast<float>(prefs.readInt(prefkey::LevelXP)));
    // The shortest text that reads back as the same number: "0", "12", "2.5".
    if (Text* t = levelXpTXT.get()) t->text = fmt::format("{}", slider->value());
  }
}

void Statistics::describe(Describer<Statistics>& d) {
  d.field("TotalPassed", &Statistics::TotalPassed)
      .field("TotalFailed", &Statistics::TotalFailed)
      .field("PassedLevels", &Statistics::PassedLevels)
      .field("TotalCollisions", &Statistics::TotalCollisions)
      .field("TotalScores", &Statistics::TotalScores)
      .field("levelXpTXT", &Statistics::levelXpTXT)
      .field("levelXP", &Statistics::levelXP)
      .operation("LoadState", &Statistics::LoadState);
}

}  // namespace zq
