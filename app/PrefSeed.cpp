/*
 * Turns KEY=VALUE texts into typed store entries. parsePrefSeed() tries integer, then float, then
 * settles for text, and writePref() picks the store call from the type held.
 */
#include "app/PrefSeed.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/prefs/PreferenceStore.h"

namespace zq {
namespace {

bool readInt(std::string_view text, std::int32_t& out) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // The whole text must be consumed, so "12abc" is no integer; nor is "3000000000", which
  // overflows 32 bits and ends up as text.
  return ec == std::errc() && ptr == end;
}

bool readFloat(std::string_view text, float& out) {
  // Requiring a point or exponent keeps oversized whole numbers from becoming rounded floats.
  if (text.find_first_of(".eE") == std::string_view::npos) return false;
  // strtof needs a terminated string, which a string_view does not promise.
  const std::string copy(text);
  char* end = nullptr;
  const float v = std::strtof(copy.c_str(), &end);
  if (end == copy.c_str() || *end != '\0' || !std::isfinite(v)) return false;
  out = v;
  return true;
}

}  // namespace

bool parsePrefSeed(std::string_view text, PrefSeed& out, std::string& error) {
  // Only the first '=' splits: "a=b=c" gives key "a" and value "b=c", and "a=" gives an empty
  // text.
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos || equals == 0) {
    error = "must be KEY=VALUE with a key, got '" + std::string(text) + "'";
    return false;
  }
  out.key = std::string(text.substr(0, equals));
  const std::string_view value = text.substr(equals + 1);
  std::int32_t i = 0;
  float f = 0.0f;
  if (readInt(value, i)) {
    out.value = i;
  } else if (readFloat(value, f)) {
    out.value = f;
  } else {
    out.value = std::string(value);
  }
  return true;
}

void writePref(PreferenceStore& store, const std::string& key, const PrefValue& value) {
  if (const auto* i = std::get_if<std::int32_t>(&value)) {
    store.writeInt(key, *i);
  } else if (const auto* f = std::get_if<float>(&value)) {
    store.writeFloat(key, *f);
  } else {
    store.writeString(key, std::get<std::string>(value));
  }
}

void applyPrefSeeds(PreferenceStore& store, const std::vector<std::string>& seeds) {
  for (const std::string& text : seeds) {
    PrefSeed seed;
    std::string error;
    if (parsePrefSeed(text, seed, error)) writePref(store, seed.key, seed.value);
  }
}

}  // namespace zq
