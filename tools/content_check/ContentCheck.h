// The content checker: loads the build list, every shared template and every scene of the
// build the way the game does, and gathers every problem instead of stopping at the first.
// It also finds every sound clip they name under content/sounds.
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
  /// Everything that would make a load fail, and sounds the content names that have no file;
  /// each names its file, object path and field.
  std::vector<LoadError> problems;
  /// Worth a look but harmless to the game (a scene file the build does not list).
  std::vector<std::string> warnings;

  bool ok() const { return problems.empty(); }
  /// "content check: N scenes, M templates, K problems"
  std::string summary() const;
};

/// Checks the content folder `contentDir`. Component types must be registered beforehand.
ContentReport checkContent(const std::string& contentDir);

}  // namespace zq
