/*
 * Loads typed assets by name and caches the outcome per world, failures included. A lookup takes
 * text held in memory before the file on disk, parses it through the registered type's field
 * readers, and stores either the asset or one joined error text. Later lookups of that name return
 * the stored entry until new text is added for it.
 */
#include "engine/assets/AssetLibrary.h"

#include <nlohmann/json.hpp>

#include <filesystem>

#include "engine/core/JsonText.h"
#include "engine/core/TextFile.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"

namespace zq {
namespace fs = std::filesystem;

namespace {

// What an asset's fields may name: shared templates only.
class AssetFieldContext final : public FieldContext {
 public:
  explicit AssetFieldContext(const SceneLoader::TemplateLookup& templates) : templates_(templates) {}

  SceneObject* resolveObject(const std::string&, std::string& error) override {
    error = "an asset cannot name scene objects";
    return nullptr;
  }
  const SceneTemplate* resolveTemplate(const std::string& name, std::string& error) override {
    // The lookup may be an empty function; every template name is then an error rather than a
    // crash.
    const SceneTemplate* t = templates_ ? templates_(name) : nullptr;
    if (!t) error = "no shared template named '" + name + "'";
    return t;
  }
  std::string readBinding(const nlohmann::json&, EventBinding&) override { return "an asset holds no event bindings"; }

 private:
  // Held by reference, so the lookup must outlive this context; parse keeps both within one call.
  const SceneLoader::TemplateLookup& templates_;
};

}  // namespace

AssetLibrary& AssetLibrary::of(World& world) {
  // The world owns the library as a service, so later calls find the one made here.
  if (AssetLibrary* library = world.service<AssetLibrary>()) return *library;
  return world.ownService(std::make_unique<AssetLibrary>(world));
}

AssetLibrary::Parsed AssetLibrary::parse(std::string_view text, const std::string& name,
                                         const SceneLoader::TemplateLookup& templates) {
  Parsed out;
  nlohmann::json doc;
  if (std::string error; !parseJsonText(text, doc, error)) {
    out.errors.push_back(error);
    return out;
  }
  if (!doc.is_object()) {
    out.errors.push_back(kindError("an object", doc));
    return out;
  }
  // Unknown keys are collected without returning, so they are reported along with later problems.
  // A missing or unknown type does end the parse, since the type decides which fields can be read.
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    if (it.key() != "type" && it.key() != "fields") out.errors.push_back(it.key() + ": unknown key (expected type, fields)");
  }
  const auto type = doc.find("type");
  if (type == doc.end() || !type->is_string()) {
    out.errors.push_back("type: needs the asset type's name");
    return out;
  }
  const AssetTypeDescription* description = AssetRegistry::global().find(type->get<std::string>());
  if (!description) {
    out.errors.push_back("type: unknown asset type '" + type->get<std::string>() + "'");
    return out;
  }
  std::unique_ptr<Asset> asset = description->create();
  AssetFieldContext context(templates);
  if (const auto fields = doc.find("fields"); fields != doc.end()) {
    if (!fields->is_object()) {
      out.errors.push_back("fields: " + kindError("an object of field values", *fields));
    } else {
      for (auto it = fields->begin(); it != fields->end(); ++it) {
        const std::string where = description->name + "." + it.key() + ": ";
        const AssetFieldInfo* f = description->field(it.key());
        if (!f) {
          out.errors.push_back(where + "unknown field");
        } else if (std::string err = f->read(*asset, it.value(), context); !err.empty()) {
          out.errors.push_back(where + err);
        }
      }
    }
  }
  // One bad field discards the whole asset, so a caller gets either errors or a fully read asset,
  // not a half-filled one.
  if (!out.errors.empty()) return out;
  asset->assetName_ = name;
  asset->assetType_ = description->name;
  out.asset = std::move(asset);
  return out;
}

std::shared_ptr<const Asset> AssetLibrary::find(std::string_view name, std::string& error) {
  auto it = entries_.find(name);
  if (it == entries_.end()) {
    Entry entry;
    std::string text;
    std::string file = (fs::path(world_.scenes().contentDir()) / "assets" / (std::string(name) + ".json")).string();
    // Held text wins even if a file of that name exists, and the shorter path set here is what its
    // error messages show.
    if (auto held = texts_.find(name); held != texts_.end()) {
      text = held->second;
      file = "assets/" + std::string(name) + ".json";
    } else if (name.empty()) {
      entry.error = "no asset named";
    } else if (!readTextFile(file, text)) {
      entry.error = "no asset '" + std::string(name) + "' (cannot read " + file + ")";
    }
    if (entry.error.empty()) {
      const SceneManager& scenes = world_.scenes();
      const SceneLoader::TemplateLookup templates = [&scenes](std::string_view n) { return scenes.sharedTemplate(n); };
      Parsed parsed = parse(text, std::string(name), templates);
      entry.asset = std::move(parsed.asset);
      // The first error carries the file and the rest follow after semicolons: problems a and b in
      // held text X become "assets/X.json: a; b".
      for (const std::string& e : parsed.errors) entry.error += (entry.error.empty() ? file + ": " : "; ") + e;
    }
    it = entries_.emplace(std::string(name), std::move(entry)).first;
  }
  // Assigned on success too, which clears any text left in the caller's string.
  error = it->second.error;
  return it->second.asset;
}

void AssetLibrary::addAssetText(const std::string& name, std::string text) {
  texts_[name] = std::move(text);
  // Dropping the entry, even a failed one, makes the next find parse the new text. Holders of the
  // old asset keep it alive through their shared pointers.
  entries_.erase(name);
}

}  // namespace zq
