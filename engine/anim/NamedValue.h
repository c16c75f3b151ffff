// Enumerations written as words in animation data ("linear", "rotation", "trigger").
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>

namespace zq {

template <class E>
struct NamedValue {
  const char* name;
  E value;
};

/// The value whose name `v` holds; false when `v` is no text or names none of them.
template <class E, std::size_t N>
bool readNamed(const nlohmann::json& v, const NamedValue<E> (&names)[N], E& out) {
  if (!v.is_string()) return false;
  for (const NamedValue<E>& n : names) {
    if (v.get_ref<const std::string&>() == n.name) {
      out = n.value;
      return true;
    }
  }
  return false;
}

/// The name of `value` ("?" when the table lacks it).
template <class E, std::size_t N>
const char* nameOf(const NamedValue<E> (&names)[N], E value) {
  for (const NamedValue<E>& n : names) {
    if (n.value == value) return n.name;
  }
  return "?";
}

}  // namespace zq
