#include "engine/core/TextFile.h"

#include <fstream>
#include <sstream>

namespace zq {

bool readTextFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return false;
  out = text.str();
  return true;
}

}  // namespace zq
