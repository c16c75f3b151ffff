// Key codes as scene fields: a key's name ("W", "Space", "Mouse0", "JoystickButton3"; the
// names keyFromName takes) or its integer code.
#pragma once

#include <string>

#include "engine/core/FieldCodec.h"
#include "engine/input/Key.h"

namespace zq {

template <>
struct FieldCodec<Key> {
  static const char* typeName() { return "key"; }
  static std::string read(const nlohmann::json& v, Key& out, FieldContext&) {
    std::optional<Key> key;
    if (v.is_string()) {
      key = keyFromName(v.get<std::string>());
      if (!key) return "no key named '" + v.get<std::string>() + "'";
    } else if (isIntValue(v)) {
      key = v.get<int>() == 0 ? std::optional<Key>(Key::None) : keyFromCode(v.get<int>());
      if (!key) return "no key with code " + std::to_string(v.get<int>());
    } else {
      return kindError("a key name or code", v);
    }
    out = *key;
    return {};
  }
};

}  // namespace zq
