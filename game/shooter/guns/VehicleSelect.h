// The gun selection's unlock grants, for as long as the app runs: every normal gun, every
// special gun.
#pragma once

namespace zq {

class VehicleSelect {
 public:
  static inline bool isGunUnlocked = false;
  static inline bool isSplGunUnlocked = false;
};

}  // namespace zq
