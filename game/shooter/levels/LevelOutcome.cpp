/*
 * Keeps one win-or-fail result per world and ties it to the scene manager's load count, so a new
 * load makes the old result read as open without a reset.
 */
#include "game/shooter/levels/LevelOutcome.h"

#include <memory>

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"

namespace zq::Strikeframe {

LevelOutcome& LevelOutcome::of(World& world) {
  if (LevelOutcome* outcome = world.service<LevelOutcome>()) return *outcome;
  return world.ownService(std::make_unique<LevelOutcome>(world));
}

bool LevelOutcome::current() const { return sceneLoad_ == world_.scenes().loadCount(); }

LevelOutcome::Result LevelOutcome::result() const { return current() ? result_ : Result::Open; }

bool LevelOutcome::resultPanelShown() const { return current() && panelShown_; }

bool LevelOutcome::claim(Result r) {
  if (result() != Result::Open) return false;
  result_ = r;
  // Clears a flag left from an earlier scene, which would count as current once sceneLoad_ is
  // updated below.
  panelShown_ = false;
  sceneLoad_ = world_.scenes().loadCount();
  return true;
}

void LevelOutcome::panelShown() {
  if (current()) panelShown_ = true;
}

}  // namespace zq::Strikeframe
