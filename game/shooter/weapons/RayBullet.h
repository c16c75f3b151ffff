// The ammunition of a ray-cast weapon: damage per ray, how many rays one shot casts (a shotgun
// casts several, scattered by `variance` degrees) and what the rays leave on the surfaces they
// hit. The descriptive texts are for menus. A data asset (content/assets/ammo/).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "game/shooter/weapons/WeaponHitParams.h"

namespace zq::Strikeframe {

struct RayBullet : Asset {
  static constexpr std::string_view kAssetType = "RayBullet";

  std::string model;
  std::string caliber;
  std::string type;
  int damage = 0;
  float variance = 0.0f;  // degrees either way, per axis, for each ray of a multi-ray shot
  int numberbullet = 1;   // rays per shot
  std::vector<WeaponHitParams> bulletHitEffects;

  static void describe(AssetDescriber<RayBullet>& d) {
    d.field("model", &RayBullet::model)
        .field("caliber", &RayBullet::caliber)
        .field("type", &RayBullet::type)
        .field("damage", &RayBullet::damage)
        .field("variance", &RayBullet::variance)
        .field("numberbullet", &RayBullet::numberbullet)
        .field("bulletHitEffects", &RayBullet::bulletHitEffects);
  }
};

}  // namespace zq::Strikeframe
