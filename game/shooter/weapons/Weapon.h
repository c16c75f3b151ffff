// One weapon as the inventory and the HUD know it: a unique id (what the held-weapon objects
// are looked up by), the name and picture shown, the inventory group it is carried in, and the
// template of the weapon lying on the ground that dropping it leaves behind. A data asset
// (content/assets/weapons/), shared by everything that names it.
#pragma once

#include <string>
#include <string_view>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/FieldCodec.h"

namespace zq::Strikeframe {

struct Weapon : Asset {
  static constexpr std::string_view kAssetType = "Weapon";

  std::string id;
  std::string displayName;
  std::string description;
  std::string group;  // the name of the inventory group that carries it
  int space = 0;
  std::string image;  // HUD sprite, a texture name under content/textures
  TemplateRef drop;   // the pickup object left on the ground

  static void describe(AssetDescriber<Weapon>& d) {
    d.field("id", &Weapon::id)
        .id()
        .field("displayName", &Weapon::displayName)
        .field("description", &Weapon::description)
        .field("group", &Weapon::group)
        .field("space", &Weapon::space)
        .field("image", &Weapon::image)
        .field("drop", &Weapon::drop);
  }
};

}  // namespace zq::Strikeframe
