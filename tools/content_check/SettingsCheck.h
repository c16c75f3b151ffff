// Content checks of the graphics settings: the settings screen's resolution lists (as long as
// each other, every size above 0) and the colour lookups cameras grade with (a PNG in
// content/luts of N tiles of N x N pixels in a row), and the quality levels' table.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/LoadError.h"

namespace zq {

class Scene;

/// content/quality.json, when there is one, as the game reads it.
void checkQualityTable(const std::string& contentDir, std::vector<LoadError>& problems);

void checkSettings(const Scene& scene, const std::string& file, const std::string& contentDir,
                   std::vector<LoadError>& problems);

}  // namespace zq
