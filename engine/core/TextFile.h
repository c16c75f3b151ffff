// Reads a whole text file (scenes, templates, build lists, input scripts).
#pragma once

#include <string>

namespace zq {

/// The file's bytes in `out`; false when it cannot be opened or read.
bool readTextFile(const std::string& path, std::string& out);

}  // namespace zq
