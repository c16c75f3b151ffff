// The weapon's ammunition: bullets in the magazine and in reserve, and the reload control.
// A default reload takes reloadTime (emptyReloadTime from an empty magazine); a sequential one
// startTime plus iterationTime per missing bullet. When it ends the magazine is filled from the
// reserve. A reserve of 0 still reloads (the whole time, changing nothing); only a negative
// reserve refuses. The counts live on the weapon object, so they survive weapon switches.
// LevelFailed is the level-failed panel the attack system shows when the player runs dry.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/Routine.h"
#include "game/shooter/weapons/ReloadType.h"

namespace zq::Strikeframe {

class WeaponReloadSystem : public Component {
 public:
  // ---- settings
  ReloadType reloadType = ReloadType::Default;
  int bulletCount = 0;     // in the magazine
  int clipCount = 0;       // in reserve
  int maxBulletCount = 0;  // magazine capacity
  int maxClipCount = 0;    // reserve capacity
  float reloadTime = 0.0f;       // s, with bullets left in the magazine
  float emptyReloadTime = 0.0f;  // s, from an empty magazine
  float startTime = 0.0f;        // s, fixed part of a sequential reload
  float iterationTime = 0.0f;    // s per missing bullet of a sequential reload
  Ref<SceneObject> LevelFailed;  // hidden at start-up

  // ---- steps a variant may replace
  /// Fills the magazine from the reserve.
  virtual void ReCalculateAmmo();
  virtual void DefaultReload();
  virtual void SequentialReload();
  virtual float CalculateMaxTime(float bullets, float maxBullets, float start, float iteration);

  // ---- what others read
  bool IsReloading() const { return isReloading; }
  int BulletCount() const { return bulletCount; }
  /// Stores at most maxBulletCount.
  void BulletCount(int value);
  int ClipCount() const { return clipCount; }
  /// Stores at most maxClipCount.
  void ClipCount(int value);
  int MaxBulletCount() const { return maxBulletCount; }
  int MaxClipCount() const { return maxClipCount; }
  ReloadType W_ReloadType() const { return reloadType; }
  bool BulletsIsEmpty() const { return bulletCount <= 0; }
  /// Only a negative reserve is empty: a reserve of 0 still reloads.
  bool ClipsIsEmpty() const { return clipCount < 0; }

  void start() override;
  void update() override;
  /// Putting the weapon away cuts a reload short: it ends without filling the magazine.
  void onDisable() override { isReloading = false; }

  static void describe(Describer<WeaponReloadSystem>& d);

 private:
  Routine TimedReload(float seconds);

  bool isReloading = false;
};

}  // namespace zq::Strikeframe
