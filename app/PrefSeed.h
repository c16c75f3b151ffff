// Saved state given on the command line (--pref KEY=VALUE), written into the store before the
// first scene loads: a save set up for one run without playing up to it. The value's form
// picks its type: a whole number is an integer, a number with a point or an exponent a float,
// anything else text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PrefValue.h"

namespace zq {

class PreferenceStore;

struct PrefSeed {
  std::string key;
  PrefValue value;
};

/// Reads "KEY=VALUE"; false with `error` saying what is wrong.
bool parsePrefSeed(std::string_view text, PrefSeed& out, std::string& error);
/// Writes `value` under `key`, as its kind.
void writePref(PreferenceStore& store, const std::string& key, const PrefValue& value);
/// Writes each seed (given as "KEY=VALUE") into the store; the texts were checked by
/// parsePrefSeed, and any that no longer reads is skipped.
void applyPrefSeeds(PreferenceStore& store, const std::vector<std::string>& seeds);

}  // namespace zq
