/*
 * Chooses which chapter panel the level selector opens and lets the tabs switch between panels. On
 * start the stored chapter is first given a valid default, then replaced by the one progress
 * points to, and finally used to pick the panel. Tabs change only what is visible and do not write
 * the stored chapter.
 */
#include "game/flow/ChapterActive.h"

#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/flow/PrefKeys.h"
#include "game/flow/Show.h"

namespace zq {

namespace {
// Kept separately from shopmanager::kBallPrice, so a price change must be made in both places.
constexpr int kShopBallPrice = 10;  // course diamonds for a ball in the shop
}

// Each test relies on the earlier ones having failed: 15 gives 1, 16 gives 2 and 62 gives 0. A
// fresh store with 0 levels passed also gives 1.
int ChapterActive::chapterOf(int levelPassed) {
  if (levelPassed <= 15) return 1;
  if (levelPassed <= 30) return 2;
  if (levelPassed <= 45) return 3;
  if (levelPassed <= 61) return 4;
  return 0;
}

void ChapterActive::start() {
  PreferenceStore& prefs = world().prefs();
  if (prefs.readInt(prefkey::ActiveChapter) == 0) prefs.writeInt(prefkey::ActiveChapter, 1);
  if (const int chapter = chapterOf(prefs.readInt(prefkey::LevelPassed)); chapter != 0) {
    prefs.writeInt(prefkey::ActiveChapter, chapter);
  }
  show(panel(prefs.readInt(prefkey::ActiveChapter)));
  // Only hides the icon; when the balance is high enough, it keeps the state set in the scene.
  if (prefs.readInt(prefkey::TotalDiamond) < kShopBallPrice) hide(notificationIcon);
}

const Ref<SceneObject>& ChapterActive::panel(int chapter) const {
  // Static, so the reference returned for an unknown chapter stays valid after the call.
  static const Ref<SceneObject> none;
  switch (chapter) {
    case 1: return ch1;
    case 2: return ch2;
    case 3: return ch3;
    case 4: return ch4;
    default: return none;
  }
}

void ChapterActive::openOnly(int chapter) {
  for (int c = 1; c <= 4; ++c) setShown(panel(c), c == chapter);
}

void ChapterActive::describe(Describer<ChapterActive>& d) {
  d.field("ch1", &ChapterActive::ch1)
      .field("ch2", &ChapterActive::ch2)
      .field("ch3", &ChapterActive::ch3)
      .field("ch4", &ChapterActive::ch4)
      .field("notificationIcon", &ChapterActive::notificationIcon)
      .field("currentActive", &ChapterActive::currentActive)
      .operation("GoToChapter1", &ChapterActive::GoToChapter1)
      .operation("GoToChapter2", &ChapterActive::GoToChapter2)
      .operation("GoToChapter3", &ChapterActive::GoToChapter3)
      .operation("GoToChapter4", &ChapterActive::GoToChapter4);
}

}  // namespace zq
