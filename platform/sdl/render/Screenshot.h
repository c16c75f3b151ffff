// PNG files of rendered frames (the screenshot key, the app's --screenshot, tests).
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace zq {

/// Writes RGBA pixels, top row first, as a PNG. False (logged with the path) when it fails.
bool writePng(const std::string& path, const std::vector<std::uint8_t>& rgba, glm::ivec2 size);

}  // namespace zq
