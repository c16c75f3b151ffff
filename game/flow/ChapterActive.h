// The level selector's chapters: opens the chapter that "LevelPassed" falls in (levels 1-15,
// 16-30, 31-45, 46-61; above 61 the stored chapter stays), and the chapter tabs switch
// panels. The shop notice shows only while a ball can be bought (10 course diamonds).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class ChapterActive : public Component {
 public:
  Ref<SceneObject> ch1, ch2, ch3, ch4;
  Ref<SceneObject> notificationIcon;
  int currentActive = 0;

  void start() override;

  void GoToChapter1() { openOnly(1); }
  void GoToChapter2() { openOnly(2); }
  void GoToChapter3() { openOnly(3); }
  void GoToChapter4() { openOnly(4); }

  /// The chapter (1-4) that `levelPassed` falls in, or 0 above the last chapter.
  static int chapterOf(int levelPassed);

  static void describe(Describer<ChapterActive>& d);

 private:
  const Ref<SceneObject>& panel(int chapter) const;
  void openOnly(int chapter);
};

}  // namespace zq
