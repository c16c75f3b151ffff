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

std::string AnimationLibrary::pathOf(const char* folder, std::string_view name) const {
  return (fs::path(world_.scenes().contentDir()) / folder / (std::string(name) + ".json")).string();
}

std::shared_ptr<const AnimationFile> AnimationLibrary::animation(std::string_view name, std::string& error) {
  auto it = animations_.find(name);
  if (it == animations_.end()) {
    Entry<AnimationFile> entry;
    std::string text;
    std::string file = pathOf("animations", name);
    if (auto held = animationTexts_.find(name); held != animationTexts_.end()) {
      text = held->second;
      file = "animations/" + std::string(name) + ".json";
    } else if (name.empty()) {
      entry.error = "no animation named";
    } else if (!readTextFile(file, text)) {
      entry.error = "no animation '" + std::string(name) + "' (cannot read " + file + ")";
    }
    if (entry.error.empty()) {
      AnimationFile::Parsed parsed = AnimationFile::parse(text, std::string(name), file);
      entry.data = std::move(parsed.data);
      for (const std::string& e : parsed.errors) entry.error += (entry.error.empty() ? file + ": " : "; ") + e;
    }
    it = animations_.emplace(std::string(name), std::move(entry)).first;
  }
  error = it->second.error;
  return it->second.data;
}

std::string AnimationLibrary::parseCurveFile(std::string_view text, KeyframeCurve& out) {
  nlohmann::json doc;
  if (std::string error; !parseJsonText(text, doc, error)) return error;
  return KeyframeCurve::read(doc, out);
}

std::shared_ptr<const KeyframeCurve> AnimationLibrary::curve(std::string_view name, std::string& error) {
  auto it = curves_.find(name);
  if (it == curves_.end()) {
    Entry<KeyframeCurve> entry;
    std::string text;
    std::string file = pathOf("curves", name);
    if (auto held = curveTexts_.find(name); held != curveTexts_.end()) {
      text = held->second;
      file = "curves/" + std::string(name) + ".json";
    } else if (!readTextFile(file, text)) {
      entry.error = "no curve '" + std::string(name) + "' (cannot read " + file + ")";
    }
    if (entry.error.empty()) {
      KeyframeCurve curve;
      if (std::string err = parseCurveFile(text, curve); !err.empty()) {
        entry.error = file + ": " + err;
      } else {
        entry.data = std::make_shared<const KeyframeCurve>(std::move(curve));
      }
    }
    it = curves_.emplace(std::string(name), std::move(entry)).first;
  }
  error = it->second.error;
  return it->second.data;
}

bool AnimationLibrary::resolve(CurveAsset& asset, std::string& error) {
  if (asset.file.empty()) return true;
  std::shared_ptr<const KeyframeCurve> found = curve(asset.file, error);
  asset.curve = found ? *found : KeyframeCurve();
  return found != nullptr;
}

void AnimationLibrary::addAnimationText(const std::string& name, std::string text) {
  animationTexts_[name] = std::move(text);
  animations_.erase(name);
}

void AnimationLibrary::addCurveText(const std::string& name, std::string text) {
  curveTexts_[name] = std::move(text);
  curves_.erase(name);
}

}  // namespace zq
