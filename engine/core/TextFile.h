// Reads a whole text file (scenes, templates, build lists, input scripts).
#pragma once

#include <cstdint>
#include <string>

namespace zq {

/// Content files larger than this are refused (a scene of 100 000 objects is far smaller).
inline constexpr std::uintmax_t kMaxTextFileBytes = 256ull * 1024 * 1024;

/// The file's bytes in `out`; false when it cannot be opened or read, is not a regular file
/// (a FIFO would block, a device could be endless) or is larger than kMaxTextFileBytes.
bool readTextFile(const std::string& path, std::string& out);

}  // namespace zq
