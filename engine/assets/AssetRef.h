// A scene field naming a data asset of type T: {"rayBullet": "ammo/Rifle556"}. The asset is
// read the first time get() is called and shared with every other field naming it; a name
// that does not load is logged once per field, and get() then gives null. The content checker
// reports such names before the game meets them.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/assets/AssetLibrary.h"
#include "engine/core/FieldCodec.h"
#include "engine/log/Log.h"

namespace zq {

template <AssetType T>
class AssetRef {
 public:
  AssetRef() = default;
  explicit AssetRef(std::string name) : name_(std::move(name)) {}
  /// A reference to an asset already at hand (tests, assets made in code).
  explicit AssetRef(std::shared_ptr<const T> asset)
      : name_(asset ? asset->assetName() : std::string()), asset_(std::move(asset)), tried_(true) {}

  const std::string& name() const { return name_; }
  bool empty() const { return name_.empty() && !asset_; }

  /// The asset, or null when no name is set or it does not load.
  const T* get(World& world) const {
    if (!tried_) {
      tried_ = true;
      if (!name_.empty()) {
        std::string error;
        asset_ = AssetLibrary::of(world).template find<T>(name_, error);
        if (!asset_) Log::error("{}", error);
      }
    }
    return asset_.get();
  }

  /// Two references to the same asset name.
  bool operator==(const AssetRef& other) const { return name_ == other.name_; }

 private:
  std::string name_;
  mutable std::shared_ptr<const T> asset_;
  mutable bool tried_ = false;
};

/// The field type name is "asset:" and the asset type, which the content checker reads.
template <class T>
struct FieldCodec<AssetRef<T>> {
  static const char* typeName() {
    static const std::string name = "asset:" + std::string(T::kAssetType);
    return name.c_str();
  }
  static std::string read(const nlohmann::json& v, AssetRef<T>& out, FieldContext&) {
    if (v.is_null()) {
      out = AssetRef<T>();
      return {};
    }
    if (!v.is_string()) return kindError("an asset name", v);
    out = AssetRef<T>(v.get<std::string>());
    return {};
  }
  static nlohmann::json write(const AssetRef<T>& v) {
    return v.name().empty() ? nlohmann::json() : nlohmann::json(v.name());
  }
};

}  // namespace zq
