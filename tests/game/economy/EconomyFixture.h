// A game world for the economy's tests: every component registered, the local clock stopped at
// a set moment, the random generator seeded, and helpers to read the wallet and labels.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/time/LocalClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameSetup.h"
#include "game/flow/PrefKeys.h"
#include "tests/support/TestWorld.h"

namespace zq::test {

class EconomyTest : public ::testing::Test {
 public:
  EconomyTest() : setup(t.world) {
    t.world.clock().set(LocalDateTime::toTicks(2025, 6, 10, 12, 0, 0));
    t.world.random().seed(1);
  }

  PreferenceStore& prefs() { return t.world.prefs(); }
  int diamonds() { return prefs().readInt(prefkey::Diamond); }
  void advanceClock(double seconds) { t.world.clock().advance(static_cast<Ticks>(seconds * kTicksPerSecond)); }
  /// The text of the label on the active object `name`.
  std::string label(std::string_view name) { return t.component<Text>(name).text; }
  bool interactable(std::string_view name) { return t.component<Button>(name).interactable; }
  /// A plain object with a button on an image, for scenes written in tests.
  static std::string button(const std::string& id) {
    return R"({"id": ")" + id + R"(", "name": ")" + id + R"(", "components": [{"type": "Image"}, {"type": "Button"}]})";
  }
  static std::string label(const std::string& id, bool) {
    return R"({"id": ")" + id + R"(", "name": ")" + id + R"(", "components": [{"type": "Text"}]})";
  }
  static std::string hidden(const std::string& id) {
    return R"({"id": ")" + id + R"(", "name": ")" + id + R"(", "active": false})";
  }

  TestWorld t;
  GameSetup setup;
};

}  // namespace zq::test
