/*
 * Checks a content folder by loading it through the game's own loaders and gathers the findings in
 * one report. Animations, curves and data assets are read first, because the map of loaded assets
 * is then needed to check the asset names in templates and scenes. Templates and the scenes of the
 * build list are each examined twice: once as built objects, for sounds, popup calls and rules
 * such as the economy's, and once as raw JSON, for names of animation, curve and asset files.
 * Problems carry a file, an object path and a field; scenes left out of the build list only give
 * warnings.
 */
#include "tools/content_check/ContentCheck.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "engine/anim/AnimationFile.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundFile.h"
#include "engine/core/JsonText.h"
#include "engine/core/Scene.h"
#include "engine/core/TextFile.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/popups/PopupCall.h"
#include "tools/content_check/ShooterCheck.h"
#include "tools/content_check/SettingsCheck.h"
#include "game/economy/EconomyContentCheck.h"
#include "game/shooter/levels/LevelContentCheck.h"

namespace zq {
namespace fs = std::filesystem;

namespace {

// Templates may sit in subfolders (content/templates/popups/); scenes may not.
std::vector<fs::path> jsonFilesIn(const fs::path& dir, bool withSubfolders) {
  std::vector<fs::path> files;
  std::error_code ec;
  // A folder that does not exist gives an empty list and no problem, so content without
  // animations, curves or assets passes.
  if (!fs::is_directory(dir, ec)) return files;
  const auto add = [&](const fs::directory_entry& entry) {
    if (entry.is_regular_file(ec) && entry.path().extension() == ".json") files.push_back(entry.path());
  };
  if (withSubfolders) {
    for (const auto& entry : fs::recursive_directory_iterator(dir, ec)) add(entry);
  } else {
    for (const auto& entry : fs::directory_iterator(dir, ec)) add(entry);
  }
  // Directory iteration has no fixed order. Sorting keeps the report the same from run to run and
  // settles which of two clashing files counts as the first.
  std::sort(files.begin(), files.end());
  return files;
}

// Takes the source by value so that its elements can be moved out; callers hand over a temporary
// or use std::move.
void append(std::vector<LoadError>& to, std::vector<LoadError> from) {
  for (LoadError& e : from) to.push_back(std::move(e));
}

// Climbs from the object to its root and puts each parent's name in front, so a Button in a Panel
// in a Canvas becomes "Canvas/Panel/Button".
std::string pathOf(const SceneObject& object) {
  std::string path = object.name();
  for (const SceneObject* p = object.parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

// A clip without a file plays as silence in the game; here it is a problem to fix.
void checkSounds(const Scene& scene, const std::string& file, const std::string& soundsDir,
                 std::vector<LoadError>& problems) {
  std::vector<AudioSource*> sources;
  for (const auto& object : scene.objects()) {
    sources.clear();
    object->getComponents<AudioSource>(sources);
    for (const AudioSource* source : sources) {
      // A source with no clip set is accepted; only a clip that is named must have a file.
      if (source->clip.empty() || !findSoundFile(soundsDir, source->clip).empty()) continue;
      problems.push_back(LoadError{file, pathOf(*object), "AudioSource.clip",
                                   "sound '" + source->clip + "' has no file " + expectedSoundFile(soundsDir, source->clip)});
    }
  }
}

// A PopupCall names its target by text, which the loader cannot check; a typo would only warn
// when the button is pressed.
void checkPopupCalls(const Scene& scene, const std::string& file, std::vector<LoadError>& problems) {
  std::vector<PopupCall*> calls;
  for (const auto& object : scene.objects()) {
    calls.clear();
    object->getComponents<PopupCall>(calls);
    for (const PopupCall* c : calls) {
      const TypeDescription* type = ComponentRegistry::global().find(c->component);
      // The operation can only be looked up on a known type, so an unknown component gives one
      // problem and not a second one about its operation.
      if (!type) {
        problems.push_back(LoadError{file, pathOf(*object), "PopupCall.component", "unknown component type '" + c->component + "'"});
      } else if (!type->operation(c->operation)) {
        problems.push_back(LoadError{file, pathOf(*object), "PopupCall.operation",
                                     c->component + " has no operation '" + c->operation + "'"});
      }
    }
  }
}

// Templates are only built when the game spawns them, so they are checked on a copy.
void checkTemplateCopy(const SceneTemplate& t, const SceneLoader::TemplateLookup& templates,
                         const std::string& soundsDir, std::vector<LoadError>& problems) {
  // The copy goes into a scene of its own that is dropped on return, so nothing built here mixes
  // with the objects of a scene under check.
  Scene scratch(t.name, -1);
  if (SceneLoader::instantiateTemplate(t, scratch, templates)) {
    checkSounds(scratch, t.file, soundsDir, problems);
    checkPopupCalls(scratch, t.file, problems);
    append(problems, economyContentProblems(scratch, t.file));
  }
}

// Every animation and curve file, read the way the game reads it. An animation naming a
// state, clip, parameter or component that is not there still plays, so it is a problem too.
void checkAnimationFiles(const fs::path& contentDir, ContentReport& report) {
  for (const fs::path& file : jsonFilesIn(contentDir / "animations", false)) {
    ++report.animations;
    std::string text;
    if (!readTextFile(file.string(), text)) {
      report.problems.push_back(LoadError{file.string(), "", "", "cannot read the animation file"});
      continue;
    }
    const AnimationFile::Parsed parsed = AnimationFile::parse(text, file.stem().string(), file.string());
    for (const std::string& e : parsed.errors) report.problems.push_back(LoadError{file.string(), "", "", e});
    // Errors come from reading the text, while the data has its own list of problems. Both are
    // reported, but the second exists only if the parse produced data.
    if (parsed.data) {
      for (const std::string& p : parsed.data->problems) report.problems.push_back(LoadError{file.string(), "", "", p});
    }
  }
  for (const fs::path& file : jsonFilesIn(contentDir / "curves", false)) {
    ++report.curves;
    std::string text;
    KeyframeCurve curve;
    // An empty string means success. The parsed curve itself is not used; only the error matters
    // here.
    std::string error = readTextFile(file.string(), text) ? AnimationLibrary::parseCurveFile(text, curve)
                                                          : "cannot read the curve file";
    if (!error.empty()) report.problems.push_back(LoadError{file.string(), "", "", error});
  }
}

// The type of every data asset that loads, by name ("weapons/Rifle" -> "Weapon").
using AssetTypes = std::map<std::string, std::string, std::less<>>;

constexpr std::string_view kAssetField = "asset:";

// A field naming a data asset ("asset:Weapon"): the asset must load and be of that type.
void checkAssetName(const AssetTypes& assets, std::string_view fieldType, const std::string& name,
                    LoadError where, std::vector<LoadError>& problems) {
  // Cuts "asset:Weapon" down to "Weapon". Callers must have checked the prefix first, since substr
  // throws when the text is shorter than the prefix. They also fill in the file, path and field of
  // the problem, leaving only the message to be set here.
  const std::string_view wanted = fieldType.substr(kAssetField.size());
  const auto found = assets.find(name);
  // The map holds only assets that loaded, so a broken asset file is reported once for itself and
  // again for each field that names it.
  if (found == assets.end()) {
    where.message = "no asset '" + name + "' (assets/" + name + ".json)";
  } else if (found->second != wanted) {
    where.message = "asset '" + name + "' is a " + found->second + ", not a " + std::string(wanted);
  } else {
    return;
  }
  problems.push_back(std::move(where));
}

// Every file under content/assets, read the way the game reads it; ids that two files of one
// type share, and the assets an asset names.
AssetTypes checkAssetFiles(const fs::path& contentDir, const SceneLoader::TemplateLookup& templates,
                           ContentReport& report) {
  struct Loaded {
    std::string file;
    nlohmann::json fields;
    const AssetTypeDescription* type;
  };
  AssetTypes types;
  // Names between assets are checked in a second pass, because an asset may name one whose file is
  // read later.
  std::vector<Loaded> loaded;
  std::map<std::pair<std::string, std::string>, std::string> ids;  // (type, id) -> file
  const fs::path root = contentDir / "assets";
  for (const fs::path& file : jsonFilesIn(root, true)) {
    ++report.assets;
    // The name is the path below the assets folder without its extension, with forward slashes on
    // every platform: assets/weapons/Rifle.json becomes "weapons/Rifle".
    const std::string name = file.lexically_relative(root).replace_extension().generic_string();
    std::string text;
    if (!readTextFile(file.string(), text)) {
      report.problems.push_back(LoadError{file.string(), "", "", "cannot read the asset file"});
      continue;
    }
    AssetLibrary::Parsed parsed = AssetLibrary::parse(text, name, templates);
    for (const std::string& e : parsed.errors) report.problems.push_back(LoadError{file.string(), "", "", e});
    if (!parsed.asset) continue;
    const AssetTypeDescription* type = AssetRegistry::global().find(parsed.asset->assetType());
    types.emplace(name, type->name);
    nlohmann::json doc;
    std::string error;
    // The text is parsed again to get at the raw field values, which the second pass needs. The
    // error is not looked at, since the same text has just produced an asset.
    parseJsonText(text, doc, error);
    loaded.push_back(Loaded{file.string(), doc.value("fields", nlohmann::json::object()), type});
    if (type->idField.empty()) continue;
    // The id is read from the loaded asset and not from the raw JSON, so the comparison uses the
    // value the asset really holds.
    const nlohmann::json id = type->field(type->idField)->write(*parsed.asset);
    // Unset ids never enter the map, so two assets without an id are each reported as unset and
    // not as sharing one.
    if (id.is_null() || id == "") {
      report.problems.push_back(LoadError{file.string(), "", type->name + "." + type->idField, "the id is not set"});
    } else if (auto [it, added] = ids.emplace(std::pair(type->name, id.dump()), file.string()); !added) {
      // The key uses the dumped JSON, which keeps the number 7 apart from the string "7". The map
      // keeps the first file, so a third asset with the same id is also reported against the
      // first.
      report.problems.push_back(LoadError{file.string(), "", type->name + "." + type->idField,
                                          "id " + id.dump() + " is also used by " + it->second});
    }
  }
  // By now the map holds each asset that loaded, so the order of the files no longer matters.
  for (const Loaded& l : loaded) {
    for (const auto& [field, value] : l.fields.items()) {
      const AssetFieldInfo* f = l.type->field(field);
      // Only a plain string in a known asset field is looked up; other values are passed over
      // here.
      if (!f || !value.is_string() || !f->typeName.starts_with(kAssetField)) continue;
      checkAssetName(types, f->typeName, value.get<std::string>(), LoadError{l.file, "", l.type->name + "." + field, ""},
                     report.problems);
    }
  }
  return types;
}

// Scene fields that name an animation or a curve file ("animation" and "curve" fields given a
// name): the file must be there; and fields that name a data asset. Walks the scene's own
// text, templates and instances included.
class AssetNameCheck {
 public:
  // Keeps references to the asset map and the problem list, so both must outlive this object.
  AssetNameCheck(const fs::path& contentDir, const AssetTypes& assets, std::vector<LoadError>& problems)
      : contentDir_(contentDir), assets_(assets), problems_(problems) {}

  void checkFile(const std::string& file, bool isTemplate) {
    std::string text;
    nlohmann::json doc;
    std::string error;
    if (!readTextFile(file, text) || !parseJsonText(text, doc, error) || !doc.is_object()) return;  // reported
    // Remembered for the problems found deeper in the walk, which lets one instance check many
    // files in turn.
    file_ = file;
    if (isTemplate) {
      if (doc.contains("object")) object(doc["object"], "");
      return;
    }
    if (doc.contains("objects") && doc["objects"].is_array()) {
      for (const nlohmann::json& o : doc["objects"]) object(o, "");
    }
    // A scene can carry templates of its own, each wrapping its root in "object" just as a
    // template file does.
    if (doc.contains("templates") && doc["templates"].is_array()) {
      for (const nlohmann::json& t : doc["templates"]) {
        if (t.is_object() && t.contains("object")) object(t["object"], "");
      }
    }
  }

 private:
  // Goes down through the children and builds the same kind of path as pathOf, but from the JSON.
  // An object without a name adds an empty part, so below "Canvas" it shows as "Canvas/".
  void object(const nlohmann::json& o, const std::string& parentPath) {
    if (!o.is_object()) return;
    const std::string name = o.contains("name") && o["name"].is_string() ? o["name"].get<std::string>() : "";
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    if (o.contains("components") && o["components"].is_array()) {
      for (const nlohmann::json& c : o["components"]) {
        if (c.is_object() && c.contains("type") && c["type"].is_string() && c.contains("fields")) {
          fields(c["type"].get<std::string>(), c["fields"], path);
        }
      }
    }
    // Unlike "components", which is a list of entries with "type" and "fields", "set" maps a
    // component type straight to its field values, so the key serves as the type name.
    if (o.contains("set") && o["set"].is_object()) {
      for (const auto& [type, values] : o["set"].items()) fields(type, values, path);
    }
    if (o.contains("children") && o["children"].is_array()) {
      for (const nlohmann::json& child : o["children"]) object(child, path);
    }
  }

  void fields(const std::string& typeName, const nlohmann::json& values, const std::string& path) {
    const TypeDescription* type = ComponentRegistry::global().find(typeName);
    // The registry tells what a field's text means, so an unknown type or field cannot be judged
    // here and is skipped.
    if (!type || !values.is_object()) return;
    for (const auto& [name, value] : values.items()) {
      const FieldInfo* field = type->field(name);
      if (!field || !value.is_string()) continue;
      if (field->typeName.starts_with(kAssetField)) {
        checkAssetName(assets_, field->typeName, value.get<std::string>(), LoadError{file_, path, typeName + "." + name, ""},
                       problems_);
        continue;
      }
      if (field->typeName != "animation" && field->typeName != "curve") continue;
      const char* folder = field->typeName == "animation" ? "animations" : "curves";
      // An animation field holding "Door" needs animations/Door.json, a curve field with the same
      // text curves/Door.json.
      const fs::path file = contentDir_ / folder / (value.get<std::string>() + ".json");
      // With the error_code overload a path that cannot be examined counts as missing and is
      // reported, instead of ending the check with an exception.
      std::error_code ec;
      if (fs::is_regular_file(file, ec)) continue;
      problems_.push_back(LoadError{file_, path, typeName + "." + name,
                                    "no " + std::string(field->typeName) + " file '" + value.get<std::string>() +
                                        "' (" + folder + "/" + value.get<std::string>() + ".json)"});
    }
  }

  fs::path contentDir_;
  const AssetTypes& assets_;
  std::vector<LoadError>& problems_;
  std::string file_;
};

}  // namespace

// Scenes, templates and problems are always listed, the rest only when present: "content check: 2
// scenes, 3 templates, 0 problems". Animations and curves appear together as soon as either is
// above zero.
std::string ContentReport::summary() const {
  std::string s = "content check: " + std::to_string(scenes) + " scenes, " + std::to_string(templates) + " templates, ";
  if (animations > 0 || curves > 0) {
    s += std::to_string(animations) + " animations, " + std::to_string(curves) + " curves, ";
  }
  if (assets > 0) s += std::to_string(assets) + " assets, ";
  s += std::to_string(problems.size()) + " problems";
  if (!warnings.empty()) s += ", " + std::to_string(warnings.size()) + " warnings";
  return s;
}

ContentReport checkContent(const std::string& contentDir) {
  ContentReport report;
  World world;
  SceneManager& scenes = world.scenes();
  const std::string soundsDir = (fs::path(contentDir) / "sounds").string();
  // Build list and shared template files: unreadable or malformed ones are reported here.
  append(report.problems, scenes.setContentDir(contentDir));

  // The manager keeps one template per name, so a second file of the same name would be
  // silently ignored by the game; check each file's own template instead.
  checkInputFiles(contentDir, report.problems);
  // Looks names up in the scene manager when called, so the world above must live as long as this
  // lookup is in use.
  const SceneLoader::TemplateLookup shared = [&scenes](std::string_view n) { return scenes.sharedTemplate(n); };
  checkAnimationFiles(contentDir, report);
  checkQualityTable(contentDir, report.problems);
  // Has to come before the template and scene loops, because the name checks compare against the
  // asset types found here.
  const AssetTypes assets = checkAssetFiles(contentDir, shared, report);
  AssetNameCheck names(contentDir, assets, report.problems);
  std::map<std::string, std::string> templateFiles;
  for (const fs::path& file : jsonFilesIn(fs::path(contentDir) / "templates", true)) {
    ++report.templates;
    std::string text;
    if (!readTextFile(file.string(), text)) continue;  // already reported
    std::vector<LoadError> parseErrors;  // already reported by setContentDir
    auto t = SceneLoader::parseTemplateFile(text, file.string(), parseErrors);
    if (!t) continue;
    // The first file keeps the name. If templates/Gun.json and templates/popups/Gun.json both
    // define "Gun", the second is reported and points to the first, yet its own content is still
    // checked below.
    if (auto [it, added] = templateFiles.emplace(t->name, file.string()); !added) {
      report.problems.push_back(
          LoadError{file.string(), "", "name", "template name '" + t->name + "' is also used by " + it->second});
    }
    std::vector<LoadError> problems = SceneLoader::checkTemplate(*t, shared);
    // A copy is built only from a template that passed the check before it; otherwise just the
    // problems already found are reported.
    if (problems.empty()) checkTemplateCopy(*t, shared, soundsDir, problems);
    append(report.problems, std::move(problems));
    // Works on the file's text, so it also runs for a template whose copy was not built.
    names.checkFile(file.string(), true);
  }

  const std::vector<std::string>& build = scenes.buildList();
  std::set<std::string> seen;
  for (const std::string& name : build) {
    if (!seen.insert(name).second) {
      // A second entry would get a build index that loads the first one.
      report.problems.push_back(LoadError{(fs::path(contentDir) / "build.json").string(), "", "scenes",
                                          "scene '" + name + "' is listed more than once"});
      continue;
    }
    // Counts each listed name once, including one whose file turns out to be missing.
    ++report.scenes;
    const std::string file = scenes.sceneFile(name);
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
      report.problems.push_back(
          LoadError{file, "", "", "scene '" + name + "' is in the build list but its file does not exist"});
      continue;
    }
    SceneManager::Built built = scenes.buildScene(name, /*collectAll=*/true);
    append(report.problems, std::move(built.errors));
    // Comes before the test for a built scene, because it reads the file itself and can still find
    // bad names when the build gave no scene.
    names.checkFile(file, false);
    if (!built.scene) continue;
    checkSounds(*built.scene, file, soundsDir, report.problems);
    checkPopupCalls(*built.scene, file, report.problems);
    checkSceneInput(*built.scene, file, contentDir, report.problems);
    checkSettings(*built.scene, file, contentDir, report.problems);
    append(report.problems, economyContentProblems(*built.scene, file));
    append(report.problems, Strikeframe::targetLevelContentProblems(*built.scene, file));
    const Scene& scene = *built.scene;
    // The scene's own templates are searched first, so one of them hides a shared template of the
    // same name.
    const SceneLoader::TemplateLookup local = [&scene, &shared](std::string_view n) {
      const SceneTemplate* t = scene.findTemplate(n);
      return t ? t : shared(n);
    };
    // Uses the local lookup, so that a template of this scene can refer to its siblings as well as
    // to the shared ones.
    for (const auto& t : scene.templates()) checkTemplateCopy(*t, local, soundsDir, report.problems);
  }

  // Goes the other way, from files to the build list. Such a scene is not built or checked, and it
  // adds a warning without raising the problem count.
  for (const fs::path& file : jsonFilesIn(fs::path(contentDir) / "scenes", false)) {
    const std::string name = file.stem().string();
    if (std::find(build.begin(), build.end(), name) == build.end()) {
      report.warnings.push_back(file.string() + ": scene '" + name + "' is not in the build list");
    }
  }
  return report;
}

}  // namespace zq
