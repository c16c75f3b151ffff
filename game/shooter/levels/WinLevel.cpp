/*
 * Plays the win sequence that TargetCount starts after its claim succeeds: cry, witch death,
 * LevelWon hooks, then saved progress, with the finished panel following from a routine. WinLevels
 * itself does not check the outcome, so the caller must claim the win first.
 */
#include "game/shooter/levels/WinLevel.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/flow/PrefKeys.h"
#include "game/flow/Show.h"
#include "game/shooter/levels/LevelOutcome.h"
#include "game/shooter/levels/WitchHit.h"

namespace zq::Strikeframe {

void WinLevel::start() { hide(LevelFinish); }

void WinLevel::WinLevels() {
  if (AudioSource* cry = witchcry.get()) cry->play();
  WitchHit* witch = die ? die.get() : world().findObjectOfType<WitchHit>();
  if (witch) witch->WitchDeath();
  Log::info("WinLevel");
  LevelWon.invoke();
  startRoutine(finishedPanelLater());
  advanceProgress();
}

void WinLevel::advanceProgress() {
  PreferenceStore& prefs = world().prefs();
  // Must come before the comparison. On a fresh save with LevelID 0, 0 + 1 equals the 1 written
  // here, so LevelNum becomes 2.
  if (!prefs.contains(prefkey::LevelNum)) prefs.writeInt(prefkey::LevelNum, 1);
  // With LevelNum 5, winning LevelID 4 moves it to 6, while winning LevelID 2 changes nothing.
  if (prefs.readInt(prefkey::LevelID) + 1 != prefs.readInt(prefkey::LevelNum)) return;
  prefs.writeInt(prefkey::LevelNum, prefs.readInt(prefkey::LevelNum) + 1);
  prefs.writeInt(prefkey::PassedLevels, prefs.readInt(prefkey::PassedLevels) + 1);
}

Routine WinLevel::finishedPanelLater() {
  co_await waitSeconds(kFinishedPanelDelay);
  LevelComplete();
}

void WinLevel::LevelComplete() {
  show(LevelFinish);
  // Lets the summary report the win.
  LevelOutcome::of(world()).panelShown();
}

void WinLevel::describe(Describer<WinLevel>& d) {
  d.field("LevelFinish", &WinLevel::LevelFinish)
      .field("witchcry", &WinLevel::witchcry)
      .field("die", &WinLevel::die)
      .field("Ad_PopUp", &WinLevel::Ad_PopUp)
      .field("LevelWon", &WinLevel::LevelWon)
      .operation("WinLevels", &WinLevel::WinLevels)
      .operation("LevelComplete", &WinLevel::LevelComplete);
}

}  // namespace zq::Strikeframe
