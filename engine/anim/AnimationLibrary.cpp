/*
 * Turns animation and curve names into shared, read-only parsed data, loading each one on first
 * request. Both public getters go through one cache routine and differ only in the shelf and the
 * parser they pass it. A result stays cached, failures included, until a text is added under the
 * same name. Callers hold shared pointers, so replacing an entry leaves data already handed out
 * intact.
 */
#include "engine/anim/AnimationLibrary.h"

#include <nlohmann/json.hpp>

#include <filesystem>

#include "engine/core/JsonText.h"
#include "engine/core/TextFile.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"

namespace zq {
namespace fs = std::filesystem;

AnimationLibrary& AnimationLibrary::of(World& world) {
  if (AnimationLibrary* library = world.service<AnimationLibrary>()) return *library;
  return world.ownService(std::make_unique<AnimationLibrary>(world));
}

template <class T, class Parse>
std::shared_ptr<const T> AnimationLibrary::fetch(Shelf<T>& shelf, std::string_view name, std::string& error,
                                                 Parse parse) {
  auto it = shelf.entries.find(name);
  if (it == shelf.entries.end()) {
    Entry<T> entry;
    std::string text;
    std::string file = (fs::path(world_.scenes().contentDir()) / shelf.folder / (std::string(name) + ".json")).string();
    // A text held in memory wins over the disk, which is then not read. The path is shortened to,
    // say, curves/gate.json, because it now serves only as a label in messages.
    if (auto held = shelf.texts.find(name); held != shelf.texts.end()) {
      text = held->second;
      file = std::string(shelf.folder) + "/" + std::string(name) + ".json";
    } else if (name.empty()) {
      entry.error = std::string("no ") + shelf.kind + " named";
    } else if (!readTextFile(file, text)) {
      entry.error = std::string("no ") + shelf.kind + " '" + std::string(name) + "' (cannot read " + file + ")";
    }
    if (entry.error.empty()) {
      std::string problem;
      entry.data = parse(text, std::string(name), file, problem);
      if (!entry.data) entry.error = file + ": " + problem;
    }
    // Failed entries are stored too, so a file that appears later under this name is not noticed.
    it = shelf.entries.emplace(std::string(name), std::move(entry)).first;
  }
  // Overwritten on every call: a success clears whatever the caller's string held before.
  error = it->second.error;
  return it->second.data;
}

std::shared_ptr<const AnimationFile> AnimationLibrary::animation(std::string_view name, std::string& error) {
  return fetch(animations_, name, error,
               [](std::string_view text, const std::string& animation, const std::string& file, std::string& problem) {
                 AnimationFile::Parsed parsed = AnimationFile::parse(text, animation, file);
                 for (const std::string& e : parsed.errors) problem += (problem.empty() ? "" : "; ") + e;
                 return parsed.data;
               });
}

// An empty result means success; otherwise it is the JSON error or the reason the curve was
// rejected.
std::string AnimationLibrary::parseCurveFile(std::string_view text, KeyframeCurve& out) {
  nlohmann::json doc;
  if (std::string error; !parseJsonText(text, doc, error)) return error;
  return KeyframeCurve::read(doc, out);
}

std::shared_ptr<const KeyframeCurve> AnimationLibrary::curve(std::string_view name, std::string& error) {
  return fetch(curves_, name, error, [](std::string_view text, const std::string&, const std::string&, std::string& problem) {
    KeyframeCurve curve;
    problem = parseCurveFile(text, curve);
    return problem.empty() ? std::make_shared<const KeyframeCurve>(std::move(curve)) : nullptr;
  });
}

bool AnimationLibrary::resolve(CurveAsset& asset, std::string& error) {
  if (asset.file.empty()) return true;
  std::shared_ptr<const KeyframeCurve> found = curve(asset.file, error);
  // The asset gets its own copy, so a later addCurveText reaches it only through another resolve.
  asset.curve = found ? *found : KeyframeCurve();
  return found != nullptr;
}

void AnimationLibrary::addAnimationText(const std::string& name, std::string text) {
  animations_.texts[name] = std::move(text);
  // Dropping the cached entry makes the next request parse the new text.
  animations_.entries.erase(name);
}

void AnimationLibrary::addCurveText(const std::string& name, std::string text) {
  curves_.texts[name] = std::move(text);
  curves_.entries.erase(name);
}

}  // namespace zq
