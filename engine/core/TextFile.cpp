/*
 * Loads a file in one go and writes to the caller's string only once every check has passed.
 */
#include "engine/core/TextFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace zq {

bool readTextFile(const std::string& path, std::string& out) {
  std::error_code ec;
  const std::filesystem::path file(path);
  if (!std::filesystem::is_regular_file(file, ec)) return false;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec || size > kMaxTextFileBytes) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  // Checked again because the file may have grown since its size was taken.
  if (in.bad() || text.str().size() > kMaxTextFileBytes) return false;
  out = text.str();
  return true;
}

}  // namespace zq
