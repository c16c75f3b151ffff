// Data assets: typed content files under content/assets/ that several objects share (a weapon's
// description, a kind of ammunition). A file is read once per world, the first time a scene
// field names it, and every field naming it gets the same object.
//
// File content/assets/weapons/Rifle.json, named "weapons/Rifle":
//   {"type": "Weapon", "fields": {"id": "5c0e...", "displayName": "Rifle", "space": 1}}
//
// An asset type derives from Asset, names itself and lists its fields in the Describer style
// of components (AssetRegistry.h):
//   struct RayBullet : Asset {
//     static constexpr std::string_view kAssetType = "RayBullet";
//     int damage = 0;
//     static void describe(AssetDescriber<RayBullet>& d) { d.field("damage", &RayBullet::damage); }
//   };
//   AssetRegistry::global().add<RayBullet>();
#pragma once

#include <string>

namespace zq {

class Asset {
 public:
  virtual ~Asset() = default;
  /// The file's name under content/assets, without ".json" ("weapons/Rifle").
  const std::string& assetName() const { return assetName_; }
  /// The registered type ("Weapon").
  const std::string& assetType() const { return assetType_; }

 private:
  friend class AssetLibrary;
  std::string assetName_;
  std::string assetType_;
};

}  // namespace zq
