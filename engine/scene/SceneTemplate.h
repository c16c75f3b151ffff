// An object tree kept as data, to be built into a scene at load time or cloned at run time.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace zq {

struct SceneTemplate {
  std::string name;
  /// The file that defined it, for messages.
  std::string file;
  /// The object description (same form as an object in a scene file).
  nlohmann::json object;
};

}  // namespace zq
