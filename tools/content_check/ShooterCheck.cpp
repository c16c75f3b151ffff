/*
 * Checks the shooter's input and sound data in two independent passes that append to the same
 * problem list. One pass parses each JSON file directly in the input folder; the other walks a
 * scene's objects and follows the names their components hold to files. The scene pass leaves
 * parse errors to the file pass, so a broken configuration is not reported again for each adapter
 * that names it. Both passes are needed for full coverage.
 */
#include "tools/content_check/ShooterCheck.h"

#include <algorithm>
#include <filesystem>

#include "engine/audio/SoundFile.h"
#include "engine/core/Scene.h"
#include "engine/core/TextFile.h"
#include "engine/input/InputConfiguration.h"
#include "engine/input/InputManager.h"
#include "game/shooter/input/ControlNames.h"
#include "game/shooter/input/InputAdapter.h"
#include "game/shooter/player/FPController.h"

namespace zq {
namespace fs = std::filesystem;

namespace {

// Maps a configuration name to its file, so "pad" becomes input/pad.json under the content folder.
// The checks and their messages share it, so the path reported is the path tested.
std::string fileOf(const std::string& contentDir, const std::string& name) {
  return (fs::path(contentDir) / "input" / (name + ".json")).string();
}

// Reads configuration `name`; false when it has no file or does not parse (the file check
// reports the latter).
bool readConfiguration(const std::string& contentDir, const std::string& name, InputConfiguration& out) {
  std::string text;
  std::string error;
  out.name = name;
  // Parsing is tried only after a successful read. The parser's message is dropped here, and
  // callers see just true or false.
  return readTextFile(fileOf(contentDir, name), text) && parseInputConfiguration(text, fileOf(contentDir, name), out, error);
}

// Prepends parent names up to the root, giving paths such as Level/Player/Camera.
std::string pathOf(const SceneObject& object) {
  std::string path = object.name();
  for (const SceneObject* p = object.parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

// Tests all four platform choices whatever system the checker runs on, so a gap in one platform's
// configuration shows up on the others too.
void checkAdapter(const Strikeframe::InputAdapter& adapter, const std::string& file, const std::string& contentDir,
                  std::vector<LoadError>& problems) {
  const std::pair<const char*, const std::string*> choices[] = {
      {"keyboardConfiguration", &adapter.keyboardConfiguration},
      {"windowsJoystickConfiguration", &adapter.windowsJoystickConfiguration},
      {"osxJoystickConfiguration", &adapter.osxJoystickConfiguration},
      {"linuxJoystickConfiguration", &adapter.linuxJoystickConfiguration}};
  for (const auto& [field, name] : choices) {
    const std::string where = std::string("InputAdapter.") + field;
    // A fresh configuration per choice keeps controls parsed for one from hiding gaps in the next.
    InputConfiguration c;
    if (!fs::is_regular_file(fileOf(contentDir, *name))) {
      problems.push_back(LoadError{file, pathOf(adapter.object()), where,
                                   "input configuration '" + *name + "' has no file " + fileOf(contentDir, *name)});
      continue;
    }
    // The file exists but cannot be read or parsed, which checkInputFiles reports. Going on would
    // also list controls as lacking merely because parsing stopped.
    if (!readConfiguration(contentDir, *name, c)) continue;
    std::string missing;
    for (std::string_view control : Strikeframe::kShooterControls) {
      // Gathers the absent controls into one message: the first opens with a quote, later ones
      // with a comma and a quote, so A and B give 'A', 'B'.
      if (!c.find(control)) missing += (missing.empty() ? "'" : ", '") + std::string(control) + "'";
    }
    if (!missing.empty()) {
      problems.push_back(LoadError{file, pathOf(adapter.object()), where,
                                   "input configuration '" + *name + "' lacks the controls " + missing});
    }
  }
}

void checkPlayerSounds(const Strikeframe::FPController& player, const std::string& file, const std::string& contentDir,
                       std::vector<LoadError>& problems) {
  const std::string soundsDir = (fs::path(contentDir) / "sounds").string();
  const auto check = [&](const std::string& clip, const std::string& field) {
    // An empty clip name counts as no sound chosen and is passed over; only a name without a file
    // is a problem.
    if (clip.empty() || !findSoundFile(soundsDir, clip).empty()) return;
    problems.push_back(LoadError{file, pathOf(player.object()), "FPController." + field,
                                 "sound '" + clip + "' has no file " + expectedSoundFile(soundsDir, clip)});
  };
  check(player.m_JumpSound, "m_JumpSound");
  check(player.m_LandSound, "m_LandSound");
  const auto checkList = [&](const std::vector<Strikeframe::FootstepSurface>& list, const std::string& field) {
    for (const Strikeframe::FootstepSurface& surface : list) {
      // The surface name joins the field, as in surfaceList 'Wood', because many surfaces share
      // one list and the field alone would not tell which entry to mend.
      for (const std::string& clip : surface.FootStepsSound) check(clip, field + " '" + surface.SurfaceName + "'");
    }
  };
  checkList(player.surfaceList, "surfaceList");
  checkList(player.m_FPClimb.surfaceList, "m_FPClimb.surfaceList");
}

}  // namespace

void checkInputFiles(const std::string& contentDir, std::vector<LoadError>& problems) {
  const fs::path dir = fs::path(contentDir) / "input";
  std::error_code ec;
  // Content without an input folder is accepted here; a scene that names a configuration still
  // gets its missing file reported by checkSceneInput.
  if (!fs::is_directory(dir, ec)) return;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    if (entry.is_regular_file(ec) && entry.path().extension() == ".json") files.push_back(entry.path());
  }
  // Directory iteration has no specified order, so sorting keeps the report the same from run to
  // run.
  std::sort(files.begin(), files.end());
  for (const fs::path& f : files) {
    std::string text;
    std::string error;
    InputConfiguration c;
    // The stem reverses fileOf: pad.json is parsed under the name "pad", the same name
    // readConfiguration would give it.
    c.name = f.stem().string();
    if (!readTextFile(f.string(), text)) {
      problems.push_back(LoadError{f.string(), "", "", "cannot be read"});
    } else if (!parseInputConfiguration(text, f.string(), c, error)) {
      // Cuts the path's length plus two characters from the front, since the problem already
      // carries the file. With a 20-character path, 22 characters go. The clamp matters because
      // substr throws when its start lies past the end; a shorter message becomes empty instead.
      problems.push_back(LoadError{f.string(), "", "", error.substr(std::min(error.size(), f.string().size() + 2))});
    }
  }
}

void checkSceneInput(const Scene& scene, const std::string& file, const std::string& contentDir,
                     std::vector<LoadError>& problems) {
  std::vector<InputManager*> managers;
  std::vector<Strikeframe::InputAdapter*> adapters;
  std::vector<Strikeframe::FPController*> players;
  for (const auto& object : scene.objects()) {
    // The vectors live outside the loop to reuse their storage, so they are emptied here to keep
    // one object's components from being checked under the next.
    managers.clear();
    adapters.clear();
    players.clear();
    object->getComponents<Strikeframe::FPController>(players);
    for (const Strikeframe::FPController* p : players) checkPlayerSounds(*p, file, contentDir, problems);
    object->getComponents<InputManager>(managers);
    object->getComponents<Strikeframe::InputAdapter>(adapters);
    for (const InputManager* m : managers) {
      for (const std::string& name : m->inputConfigurations) {
        // Only existence is tested for a manager's list; whether the shooter's controls are
        // present is asked of adapters alone.
        if (fs::is_regular_file(fileOf(contentDir, name))) continue;
        problems.push_back(LoadError{file, pathOf(*object), "InputManager.inputConfigurations",
                                     "input configuration '" + name + "' has no file " + fileOf(contentDir, name)});
      }
    }
    for (const Strikeframe::InputAdapter* a : adapters) checkAdapter(*a, file, contentDir, problems);
  }
}

}  // namespace zq
