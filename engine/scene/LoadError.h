// One problem found in a scene, template or build file: where it is and what is wrong.
#pragma once

#include <string>

namespace zq {

struct LoadError {
  std::string file;
  std::string objectPath;  // "Root/Child", empty for file-level problems
  std::string field;       // "BallController.ballSpeed", "position", empty when none
  std::string message;

  /// "file: object 'A/B': field 'T.f': message"
  std::string text() const {
    std::string t = file;
    if (!objectPath.empty()) t += ": object '" + objectPath + "'";
    if (!field.empty()) t += ": field '" + field + "'";
    return t + ": " + message;
  }
};

}  // namespace zq
