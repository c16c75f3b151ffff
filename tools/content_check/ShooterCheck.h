// The content checker's look at the shooter: every input configuration file reads (its keys and
// raw axes exist), every configuration an input manager loads has a file, every configuration
// an input adapter can choose holds all the shooter's controls, and every sound a first-person
// player names (jump, landing, footsteps, climbing) has a file.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/LoadError.h"

namespace zq {

class Scene;

/// Problems of the files in content/input.
void checkInputFiles(const std::string& contentDir, std::vector<LoadError>& problems);
/// Problems of the input managers, adapters and players in `scene` (read from `file`).
void checkSceneInput(const Scene& scene, const std::string& file, const std::string& contentDir,
                     std::vector<LoadError>& problems);

}  // namespace zq
