// A world with input, UI events and the immediate-mode layer installed, a script feeding it,
// and a probe component whose operations scene bindings call.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/ui/UiEventSystem.h"
#include "tests/support/TestWorld.h"

namespace zq::test {

// Records the calls that bindings make; the direction-button operations keep hold flags the
// way the ball does.
struct UiProbe : Component {
  bool left = false;
  bool up = false;
  std::vector<std::string> calls;

  void LeftButtonStay() { left = true, calls.push_back("LeftStay"); }
  void LeftButtonEscape() { left = false, calls.push_back("LeftEscape"); }
  void UpButtonStay() { up = true, calls.push_back("UpStay"); }
  void UpButtonEscape() { up = false, calls.push_back("UpEscape"); }
  void SetFlag(bool v) { calls.push_back(std::string("Flag ") + (v ? "true" : "false")); }
  void SetVolume(float v) { calls.push_back("Volume " + std::to_string(v)); }
  void SetQuality(int v) { calls.push_back("Quality " + std::to_string(v)); }
  void Ping() { calls.push_back("Ping"); }

  static void describe(Describer<UiProbe>& d) {
    d.operation("LeftButtonStay", &UiProbe::LeftButtonStay)
        .operation("LeftButtonEscape", &UiProbe::LeftButtonEscape)
        .operation("UpButtonStay", &UiProbe::UpButtonStay)
        .operation("UpButtonEscape", &UiProbe::UpButtonEscape)
        .operation("SetFlag", &UiProbe::SetFlag)
        .operation("SetVolume", &UiProbe::SetVolume)
        .operation("SetQuality", &UiProbe::SetQuality)
        .operation("Ping", &UiProbe::Ping);
  }
};

class UiTest : public ::testing::Test {
 public:
  UiTest() {
    registerUiComponents();
    ComponentRegistry::global().add<UiProbe>("UiProbe");
    UiEventSystem::install(t.world);
    InputSystem::of(t.world)->setSource(&script);
  }

  /// A pixel-exact rectangle on a canvas of scale 1: lower-left corner (x, y), size (w, h).
  static std::string rect(float x, float y, float w, float h) {
    return R"({"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
               "anchoredPosition": [)" +
           std::to_string(x) + ", " + std::to_string(y) + R"(], "sizeDelta": [)" + std::to_string(w) + ", " +
           std::to_string(h) + "]}}";
  }
  /// A scene of one probe object and a canvas holding `widgets` (a JSON list body).
  bool loadCanvas(const std::string& widgets, const std::string& canvasFields = "{}") {
    return t.load(R"({"objects": [
      {"id": "probe", "name": "Probe", "components": [{"type": "UiProbe"}]},
      {"id": "canvas", "name": "Canvas", "components": [{"type": "Canvas", "fields": )" +
                  canvasFields + R"(}], "children": [)" + widgets + "]}]}");
  }
  UiProbe& probe() { return t.component<UiProbe>("Probe"); }

 protected:
  TestWorld t;
  ScriptedInput script;
};

}  // namespace zq::test
