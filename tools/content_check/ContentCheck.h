// The content checker: loads the build list, every shared template and every scene of the
// build the way the game does, reads every animation and curve file, and gathers every problem
// instead of stopping at the first. It also finds every sound clip they name under
// content/sounds, the animation and curve files scene fields name, the settings screen's
// resolution lists and the colour lookups cameras grade with, reads every data asset (duplicate
// ids, names that load nothing), and checks the shooter's named controls and player sounds
// (ShooterCheck.h).
#pragma once

#include <string>
#include <vector>

#include "engine/scene/LoadError.h"

namespace zq {

struct ContentReport {
  /// Scenes of the build list that were checked (missing files count too).
  int scenes = 0;
  /// Shared template files checked (content/templates/*.json).
  int templates = 0;
  /// Animation and curve files checked (content/animations/*.json, content/curves/*.json).
  int animations = 0;
  int curves = 0;
  /// Data asset files checked (content/assets/**/*.json).
  int assets = 0;
  /// Everything that would make a load fail, and sounds, animations and curves the content
  /// names that have no file; each names its file, object path and field.
  std::vector<LoadError> problems;
  /// Worth a look but harmless to the game (a scene file the build does not list).
  std::vector<std::string> warnings;

  bool ok() const { return problems.empty(); }
  /// "content check: N scenes, M templates[, A animations, C curves][, D assets], K problems"
  std::string summary() const;
};

/// Checks the content folder `contentDir`. Component types must be registered beforehand.
ContentReport checkContent(const std::string& contentDir);

}  // namespace zq
