// Booleans saved as integers in the preference store: 1 is on, every other value (absent
// included) is off.
#pragma once

#include "engine/prefs/PreferenceStore.h"

#include <string_view>

namespace zq {

class PrefFlags {
 public:
  /// Writes 1 for true and 0 for false under `key`.
  static void SetBool(PreferenceStore& store, std::string_view key, bool value);
  /// True exactly when `key` reads as the integer 1 (default 0).
  static bool GetBool(const PreferenceStore& store, std::string_view key);
};

}  // namespace zq
