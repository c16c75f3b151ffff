// What a hit leaves on one kind of surface: decals to stick there and sounds to play, one of
// each picked at random. Surfaces are told apart by their collider's physics material name.
#pragma once

#include <string>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/RecordCodec.h"

namespace zq::Strikeframe {

struct WeaponHitParams {
  std::string SurfaceName;           // a physics material's name
  std::vector<TemplateRef> HitDecal;  // templates placed on the surface
  std::vector<std::string> HitSound;  // clips under content/sounds

  static void describeRecord(RecordDescriber<WeaponHitParams>& d) {
    d.field("SurfaceName", &WeaponHitParams::SurfaceName)
        .field("HitDecal", &WeaponHitParams::HitDecal)
        .field("HitSound", &WeaponHitParams::HitSound);
  }
};

}  // namespace zq::Strikeframe
