// Two variants of a level, by the gun carried: with the level's threshold gun or a better
// plain gun the second variant shows, with a lower plain gun the first; a special gun or the
// sniper changes neither and closes the popup last shown (the new-gun notice does not apply).
// Each flag names a level and its threshold, "Player" counting as gun 1:
//   L3 "Player2", L7 "Player3", L10 "Player4", L13 "Player5", L16 "Player6",
//   L23 "Player7", L30 "Player8", L37 "Player9", L43 "Player10".
// It acts once, when it wakes: the level wakes it after the gun is in.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace zq::Strikeframe {

class OnGunShift : public Component {
 public:
  bool L3 = false;
  bool L7 = false;
  bool L10 = false;
  bool L13 = false;
  bool L16 = false;
  bool L23 = false;
  bool L30 = false;
  bool L37 = false;
  bool L43 = false;
  Ref<SceneObject> Gun1Level;
  Ref<SceneObject> Gun2Level;

  void awake() override;

  /// Closes the popup last shown when a special gun or the sniper is carried.
  void RemovePopUp();

  static void describe(Describer<OnGunShift>& d);

 private:
  void shift(int thresholdGun);
};

}  // namespace zq::Strikeframe
