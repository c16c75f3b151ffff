// The play scene's level loader: shows the one level root that "LevelID" names and hides the
// rest, offers the rate popup on levels 5 and 8, and opens the controls tutorial popup once.
//
// The popups are reached through event bindings set in the scene (the popup service's
// operations, or any panel to switch on), so the loader needs no particular popup service.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class LevelLoader : public Component {
 public:
  /// One root object per level, by level index.
  std::vector<Ref<SceneObject>> Levels;
  /// The level shown, counted from 1.
  int currentLevel = 0;
  /// The popup service's RateUsShowPopup, RateUsHidePopup and ControlsTutorial.
  EventList RateUsShowPopup;
  EventList RateUsHidePopup;
  EventList ControlsTutorial;

  void start() override;

  static void describe(Describer<LevelLoader>& d);
};

}  // namespace zq
