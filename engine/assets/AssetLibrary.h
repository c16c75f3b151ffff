// The world's data assets, read from content/assets/NAME.json the first time they are asked for
// and kept for the world's life, so every reference to a name shares one object. Tests and tools
// may hold a file's text in memory instead.
//
// An asset may name shared templates (content/templates) but no scene objects: it belongs to
// no scene.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/scene/SceneLoader.h"

namespace zq {

class World;

class AssetLibrary {
 public:
  /// The world's library, created on first use; it reads the scene manager's content folder.
  static AssetLibrary& of(World& world);
  explicit AssetLibrary(World& world) : world_(world) {}

  /// The asset `name`, or null with the reason in `error`. Read once, then shared; a file that
  /// failed is not read again.
  std::shared_ptr<const Asset> find(std::string_view name, std::string& error);
  /// The same, and the asset must be a T.
  template <AssetType T>
  std::shared_ptr<const T> find(std::string_view name, std::string& error) {
    std::shared_ptr<const Asset> asset = find(name, error);
    if (!asset) return nullptr;
    auto typed = std::dynamic_pointer_cast<const T>(asset);
    if (!typed) error = "asset '" + std::string(name) + "' is a " + asset->assetType() + ", not a " + std::string(T::kAssetType);
    return typed;
  }

  /// An asset file's text held under `name` (tests, tools); replaces one already read.
  void addAssetText(const std::string& name, std::string text);

  struct Parsed {
    std::shared_ptr<Asset> asset;  // null when errors is not empty
    std::vector<std::string> errors;
  };
  /// Reads one asset file: {"type": ..., "fields": {...}}. Every problem is reported.
  static Parsed parse(std::string_view text, const std::string& name, const SceneLoader::TemplateLookup& templates);

 private:
  struct Entry {
    std::shared_ptr<const Asset> asset;
    std::string error;
  };

  World& world_;
  std::map<std::string, std::string, std::less<>> texts_;
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace zq
