// Lock images of levels 1-10 on "level1Status" ... "level9Status" (no part of the game writes
// them): the highest level marked "unlock" opens the next, hiding the locks up to it. Writes the
// highest open level to "level".
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class level_lock_unlock : public Component {
 public:
  std::vector<Ref<SceneObject>> LevelButton;
  Ref<SceneObject> img1, img2, img3, img4, img5, img6, img7, img8, img9, img10;

  void start() override;

  static void describe(Describer<level_lock_unlock>& d);

 private:
  const Ref<SceneObject>& lockImage(int level) const;
};

}  // namespace zq
