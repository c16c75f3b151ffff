/*
 * Runs a reload as a timed routine that a button press starts. The press fixes the waiting time
 * from the counts at that moment; the bullets move from reserve to magazine only after the wait,
 * using the counts as they are then. The reloading flag spans both steps.
 */
#include "game/shooter/weapons/WeaponReloadSystem.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "game/shooter/input/UInput.h"

namespace zq::Strikeframe {

void WeaponReloadSystem::start() {
  if (SceneObject* panel = LevelFailed.get()) panel->setActive(false);
}

void WeaponReloadSystem::update() {
  // Each press starts a reload of its own, also while one runs; each fills the magazine when
  // it ends.
  if (!UInput::GetButtonDown("Reload") || clipCount < 0) return;
  isReloading = true;
  switch (reloadType) {
    case ReloadType::Default: DefaultReload(); break;
    case ReloadType::Sequential: SequentialReload(); break;
  }
}

void WeaponReloadSystem::DefaultReload() { startRoutine(TimedReload(bulletCount <= 0 ? emptyReloadTime : reloadTime)); }

// The magazine is still filled in one go at the end; only the length of the wait depends on the
// missing bullets.
void WeaponReloadSystem::SequentialReload() {
  startRoutine(TimedReload(CalculateMaxTime(static_cast<float>(bulletCount), static_cast<float>(maxBulletCount),
                                            startTime, iterationTime)));
}

float WeaponReloadSystem::CalculateMaxTime(float bullets, float maxBullets, float start, float iteration) {
  // With 27 of 30 bullets, a start of 0.5 s and 0.4 s per bullet this gives 0.5 + 3 * 0.4 = 1.7 s.
  return start + (maxBullets - bullets) * iteration;
}

Routine WeaponReloadSystem::TimedReload(float seconds) {
  co_await waitSeconds(seconds);
  ReCalculateAmmo();
  isReloading = false;
}

void WeaponReloadSystem::ReCalculateAmmo() {
  const int missing = maxBulletCount - bulletCount;
  // With 12 of 30 bullets 18 are missing: a reserve of 10 leaves 22 and 0, a reserve of 50 leaves
  // 30 and 32.
  if (clipCount < missing) {
    bulletCount += clipCount;
    clipCount = 0;
  } else {
    bulletCount = maxBulletCount;
    clipCount -= missing;
  }
}

// Only the upper end is limited here and in ClipCount, so a negative reserve is stored as it is
// and blocks reloading.
void WeaponReloadSystem::BulletCount(int value) { bulletCount = std::min(value, maxBulletCount); }
void WeaponReloadSystem::ClipCount(int value) { clipCount = std::min(value, maxClipCount); }

void WeaponReloadSystem::describe(Describer<WeaponReloadSystem>& d) {
  d.field("reloadType", &WeaponReloadSystem::reloadType)
      .field("bulletCount", &WeaponReloadSystem::bulletCount)
      .field("clipCount", &WeaponReloadSystem::clipCount)
      .field("maxBulletCount", &WeaponReloadSystem::maxBulletCount)
      .field("maxClipCount", &WeaponReloadSystem::maxClipCount)
      .field("reloadTime", &WeaponReloadSystem::reloadTime)
      .field("emptyReloadTime", &WeaponReloadSystem::emptyReloadTime)
      .field("startTime", &WeaponReloadSystem::startTime)
      .field("iterationTime", &WeaponReloadSystem::iterationTime)
      .field("LevelFailed", &WeaponReloadSystem::LevelFailed);
}

}  // namespace zq::Strikeframe
