// The new-gun notice of levels 2 to 10: the first time level N starts on this install, the
// popup "GetNewGun" opens and "Level<N>GetGun" is set; afterwards the level says "Seen".
#pragma once

#include "engine/core/Component.h"

namespace zq::Strikeframe {

/// Shows the notice once per install for the level whose flag is "Level<level>GetGun".
void showNewGunNoticeOnce(World& world, int level);

template <int Level>
class popUpLoaders_G : public Component {
 public:
  static_assert(Level >= 2 && Level <= 10, "the notices belong to levels 2 to 10");
  void start() override { showNewGunNoticeOnce(world(), Level); }
};

using popUpLoaders_G2 = popUpLoaders_G<2>;
using popUpLoaders_G3 = popUpLoaders_G<3>;
using popUpLoaders_G4 = popUpLoaders_G<4>;
using popUpLoaders_G5 = popUpLoaders_G<5>;
using popUpLoaders_G6 = popUpLoaders_G<6>;
using popUpLoaders_G7 = popUpLoaders_G<7>;
using popUpLoaders_G8 = popUpLoaders_G<8>;
using popUpLoaders_G9 = popUpLoaders_G<9>;
using popUpLoaders_G10 = popUpLoaders_G<10>;

}  // namespace zq::Strikeframe
