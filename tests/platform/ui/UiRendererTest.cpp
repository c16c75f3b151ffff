#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <climits>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImmediateGui.h"
#include "tests/platform/ui/UiDrawFixture.h"

namespace zq {
namespace {

using test::Rgb;
using test::UiDrawTest;

bool isRed(Rgb c) { return c.r > 200 && c.g < 70 && c.b < 70; }
bool isWhite(Rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; }
bool isBlack(Rgb c) { return c.r < 20 && c.g < 20 && c.b < 20; }

// A box drawn from code, in the top right corner of the screen.
struct GuiBox : Component {
  GuiStyle style{12, {1, 1, 1, 1}, {0, 1, 0, 1}, "", TextAnchor::UpperCenter};
  void onGui() override { ImmediateGui::of(world())->box({0.75f, 0.0f, 0.25f, 0.25f}, "Box", &style); }
};

// The canvas is made for 160 x 120 and shown on 320 x 240 pixels: every canvas unit is two.
const char* kCanvas = R"({"scaleMode": 1, "referenceResolution": [160, 120]})";

std::string image(const std::string& name, const std::string& rect, const std::string& fields) {
  return R"({"name": ")" + name + R"(", "components": [)" + rect + R"(, {"type": "Image", "fields": )" + fields + "}]}";
}

class UiDrawing : public UiDrawTest {
 protected:
  void loadWidgets() {
    ASSERT_TRUE(loadCanvas(
        image("Bar", rect(10, 10, 40, 20), R"({"color": [1, 0, 0], "type": 3, "fillMethod": 0, "fillAmount": 0.5})") +
            "," +
            image("Timer", rect(60, 10, 30, 30),
                  R"({"color": [0, 1, 0], "type": 3, "fillMethod": 4, "fillOrigin": 0, "fillAmount": 0.5})") +
            R"(, {"name": "Label", "components": [)" + rect(10, 50, 140, 30) +
            R"(, {"type": "Text", "fields": {"text": "<color=#ff0000>RRRR</color> WWWW", "fontSize": 12,
                 "alignment": 3}}]},
            {"name": "Pressed", "components": [)" + rect(10, 90, 40, 20) +
            R"(, {"type": "Image"}, {"type": "Button", "fields": {"pressedColor": [0.2, 0.2, 1]}}]},
            {"name": "Disabled", "components": [)" + rect(60, 90, 40, 20) +
            R"(, {"type": "Image"}, {"type": "Button", "fields": {"interactable": false,
                 "disabledColor": [1, 0.5, 0, 1]}}]})",
        kCanvas));
  }
};

TEST_F(UiDrawing, WidgetsDrawWhereTheLayoutPutsThem) {
  loadWidgets();
  t.world.createObject("Gui").addComponent<GuiBox>();
  script.at(1, InputEvent::touchDown(0, {60, 200}));  // held on the button at (20..100, 180..220)
  render();
  save("ui-widgets");

  // Half a horizontal fill from the left: x 20..60 of the bar at 20..100, y 20..60.
  EXPECT_TRUE(isRed(pixel(30, 40)));
  EXPECT_TRUE(isRed(pixel(57, 40)));
  EXPECT_TRUE(isBlack(pixel(63, 40)));
  EXPECT_TRUE(isBlack(pixel(95, 40)));
  // Half a radial fill from the bottom, clockwise: the left half of x 120..180, y 20..80.
  EXPECT_GT(pixel(130, 50).g, 200);
  EXPECT_TRUE(isBlack(pixel(170, 50)));

  // The coloured span comes first, then the white one, both inside the label (x 20..300, y 100..160).
  int redRight = INT_MIN;
  int whiteLeft = INT_MAX;
  int red = 0;
  int white = 0;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const Rgb c = pixel(x, y);
      const bool inLabel = x >= 20 && x < 300 && y >= 100 && y < 160;
      if (isRed(c) && y >= 100) {
        EXPECT_TRUE(inLabel) << x << "," << y;
        ++red, redRight = std::max(redRight, x);
      }
      if (isWhite(c) && y >= 100 && y < 170) {
        EXPECT_TRUE(inLabel) << x << "," << y;
        ++white, whiteLeft = std::min(whiteLeft, x);
      }
    }
  }
  EXPECT_GT(red, 30);
  EXPECT_GT(white, 30);
  EXPECT_LT(redRight, whiteLeft);

  // Pressed: the pressed tint, shrunk a little about its centre (60, 200).
  const Rgb pressed = pixel(60, 200);
  EXPECT_TRUE(pressed.b > 200 && pressed.r < 80) << pressed.r << " " << pressed.g << " " << pressed.b;
  EXPECT_TRUE(isBlack(pixel(21, 200)));
  // Disabled: its disabled tint, greyed.
  const Rgb disabled = pixel(160, 200);
  EXPECT_TRUE(disabled.r > disabled.g && disabled.g > disabled.b && disabled.b > 40)
      << disabled.r << " " << disabled.g << " " << disabled.b;

  // The immediate-mode box fills the top right corner (x 240..320, y 180..240).
  EXPECT_GT(pixel(280, 200).g, 200);
  EXPECT_LT(pixel(280, 200).r, 60);
  EXPECT_LT(pixel(280, 170).g, 60);
}

TEST_F(UiDrawing, TheOverlayEditsRegisteredFieldsLive) {
  loadWidgets();
  Image& bar = t.component<Image>("Canvas/Bar");
  const TypeDescription& type = *ComponentRegistry::global().find("Image");
  layer.overlay().setVisible(true);
  layer.overlay().select(&bar.object());
  render();  // the overlay over the widgets, listing the bar's fields

  EXPECT_EQ(DebugOverlay::setField(t.world, bar, *type.field("fillAmount"), 1.0f), "");
  EXPECT_EQ(DebugOverlay::setField(t.world, bar, *type.field("color"), {0, 0, 1}), "");
  layer.overlay().setVisible(false);
  render();
  EXPECT_GT(pixel(95, 40).b, 200);  // the whole bar, now blue

  // Values the loader would refuse are refused with its message, and change nothing.
  EXPECT_EQ(DebugOverlay::setField(t.world, bar, *type.field("fillAmount"), "full"), "expected a number, got \"full\"");
  EXPECT_FLOAT_EQ(bar.fillAmount, 1.0f);
  // References are typed as paths.
  Button& button = t.component<Button>("Canvas/Pressed");
  const FieldInfo& target = *button.type()->field("targetGraphic");
  EXPECT_EQ(DebugOverlay::setField(t.world, button, target, {{"ref", "Canvas/Bar"}}), "");
  EXPECT_EQ(button.targetGraphic.get(), &bar);
  EXPECT_EQ(DebugOverlay::setField(t.world, button, target, {{"ref", "Canvas/Nothing"}}), "no object at 'Canvas/Nothing'");
  EXPECT_EQ(target.write(button).dump(), R"({"ref":"Canvas/Bar"})");
}

TEST_F(UiDrawing, F1TogglesTheOverlayAndKeepsItFromTheGame) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_F1;
  e.key.keysym.scancode = SDL_SCANCODE_F1;
  EXPECT_TRUE(layer.processEvent(e));
  EXPECT_TRUE(layer.overlay().visible());
  e.type = SDL_KEYUP;
  EXPECT_TRUE(layer.processEvent(e));
  e.type = SDL_KEYDOWN;
  EXPECT_TRUE(layer.processEvent(e));
  EXPECT_FALSE(layer.overlay().visible());

  e.key.keysym.sym = SDLK_w;
  e.key.keysym.scancode = SDL_SCANCODE_W;
  EXPECT_FALSE(layer.processEvent(e));  // the game's keys pass
}

class MissingFont : public UiDrawTest {
 protected:
  void SetUp() override {}
};

TEST_F(MissingFont, WarnsOnceAndDrawsWithTheBuiltInFont) {
  UiAtlasSettings settings;
  settings.fontDir = "/nonexistent/fonts";
  open(320, 240, settings);
  ASSERT_TRUE(loadCanvas(R"({"name": "Label", "components": [)" + rect(0, 0, 320, 240) +
                         R"(, {"type": "Text", "fields": {"text": "WWWW", "fontSize": 40, "alignment": 4}}]})"));
  render();
  render();
  EXPECT_EQ(t.logs.count("font file '/nonexistent/fonts/DejaVuSans.ttf' not found"), 1u) << t.logs.text();
  int white = 0;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) white += isWhite(pixel(x, y));
  }
  EXPECT_GT(white, 50);
}

}  // namespace
}  // namespace zq
