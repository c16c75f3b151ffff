/*
 * Binds the target-level component classes to the names that scene files use for them.
 */
#include "game/shooter/levels/RegisterLevels.h"

#include "engine/core/TypeRegistry.h"
#include "game/shooter/levels/Destructable.h"
#include "game/shooter/levels/EnemyHealth.h"
#include "game/shooter/levels/LevelPause.h"
#include "game/shooter/levels/ReleaseCursor.h"
#include "game/shooter/levels/ScoreScript.h"
#include "game/shooter/levels/ShootingScript.h"
#include "game/shooter/levels/TargetCount.h"
#include "game/shooter/levels/Timer.h"
#include "game/shooter/levels/WinLevel.h"
#include "game/shooter/levels/WitchHit.h"
#include "game/shooter/levels/WitchInstantiate.h"

namespace zq::Strikeframe {

// The strings are the contract with the scene files: changing one cuts off the scenes that use it,
// while renaming a class alone does not. A new component here needs its own line before scenes can
// name it.
void registerLevelComponents() {
  ComponentRegistry& r = ComponentRegistry::global();
  r.add<Destructable>("Destructable");
  r.add<TargetCount>("TargetCount");
  r.add<WinLevel>("WinLevel");
  r.add<WitchHit>("WitchHit");
  r.add<WitchInstantiate>("WitchInstantiate");
  r.add<Timer>("Timer");
  r.add<EnemyHealth>("EnemyHealth");
  r.add<ShootingScript>("ShootingScript");
  r.add<ScoreScript>("ScoreScript");
  r.add<LevelPause>("LevelPause");
  r.add<ReleaseCursor>("ReleaseCursor");
}

}  // namespace zq::Strikeframe
