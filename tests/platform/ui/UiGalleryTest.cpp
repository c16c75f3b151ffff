// Whole screens, drawn as the player sees them and kept as PNGs in the build folder: the test
// course's HUD over the course, its pause panel and the inspector over it, and a sheet of
// every widget.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ImmediateGui.h"
#include "game/GameSetup.h"
#include "tests/platform/ui/UiDrawFixture.h"

namespace zq {
namespace {

using test::Rgb;
using test::UiDrawTest;

// The clear colour behind the widget sheet. The course pictures pass it as well, but render() does
// not clear to it when it is given a scene renderer.
const glm::vec3 kSky(0.45f, 0.68f, 0.90f);

class UiGallery : public UiDrawTest {
 protected:
  // Half of the 1280 x 720 the screens are made for.
  void SetUp() override { open(640, 360); }
};

// Draws one world three times, each picture starting from the state the last one left, so the
// pause panel has to be hidden again before the inspector's turn.
TEST_F(UiGallery, TestCourseHudAndPausePanel) {
  World world;
  GameSetup game(world);
  ASSERT_TRUE(game.loadContent(ZQ_CONTENT_DIR));
  ASSERT_TRUE(world.scenes().loadNow("TestCourse"));
  // open() told only the fixture's own t.world the screen size. This is a separate world with its
  // own InputState, so it has to be told before its first frame.
  world.service<InputState>()->setScreenSize(640, 360);
  // The fixture's `renderer` draws only the UI, so the course needs this one. As a local it is
  // destroyed before the fixture's window.
  GlRenderer scene;
  ASSERT_TRUE(scene.init(ZQ_CONTENT_DIR));
  render(world, kSky, &scene);
  save("ui-testcourse-hud");
  // The first health icon covers (30..75, 655..700) of 1280 x 720: a heart, so red in the
  // middle and the scene in the rectangle's top corners.
  const Rgb heart = pixel(26, 336);
  EXPECT_TRUE(heart.r > 150 && heart.g < 90 && heart.b < 110) << heart.r << " " << heart.g << " " << heart.b;
  // The rectangle's top left corner (30, 700) halves to (15, 350), so this is one pixel inside it,
  // where the heart's shape does not reach.
  const Rgb corner = pixel(16, 349);
  EXPECT_FALSE(corner.r > 150 && corner.g < 90) << corner.r << " " << corner.g << " " << corner.b;

  world.find("Canvas")->findChild("PauseMenu")->setActive(true);
  render(world, kSky, &scene);
  save("ui-testcourse-pause");
  // The resume button's middle, (640, 425) of 1280 x 720: the button's blue, over the dimmed scene.
  const Rgb resume = pixel(320, 212);
  EXPECT_TRUE(resume.b > 150 && resume.b > resume.r + 60) << resume.r << " " << resume.g << " " << resume.b;

  // The inspector on the left, showing a health icon's fields; the game stays visible beside it.
  world.find("Canvas")->findChild("PauseMenu")->setActive(false);
  // render() draws the overlay after the UI in the same ImGui frame, so visibility and selection
  // have to be set before the call.
  layer.overlay().setVisible(true);
  layer.overlay().select(world.find("Canvas/InGameUI/Health1"));
  render(world, kSky, &scene);
  save("ui-inspector");
  // Halved, the button covers (565..620, 280..335); this point lies near its lower left corner,
  // away from the middle.
  const Rgb turn = pixel(572, 290);  // the right turn button, (1130..1240, 560..670) of 1280 x 720
  EXPECT_TRUE(turn.b > 150 && turn.b > turn.r + 60) << turn.r << " " << turn.g << " " << turn.b;
}

// Writes a RectTransform as JSON. With anchors and pivot all at zero, as in most nodes below,
// `pos` is the lower left corner measured from the parent's lower left, and `size` is the plain
// width and height.
std::string rt(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 pos, glm::vec2 size) {
  const auto v = [](glm::vec2 p) { return "[" + std::to_string(p.x) + ", " + std::to_string(p.y) + "]"; };
  return R"({"type": "RectTransform", "fields": {"anchorMin": )" + v(anchorMin) + R"(, "anchorMax": )" + v(anchorMax) +
         R"(, "pivot": )" + v(pivot) + R"(, "anchoredPosition": )" + v(pos) + R"(, "sizeDelta": )" + v(size) + "}}";
}
// `components` and `children` are comma-separated JSON pasted in as they are. The one string
// becomes both id and name, so refs such as Check and paths such as Canvas/Settings/Quality use
// the same word.
std::string node(const std::string& id, const std::string& components, const std::string& children = "") {
  return R"({"id": ")" + id + R"(", "name": ")" + id + R"(", "components": [)" + components + R"(], "children": [)" +
         children + "]}";
}
// `color` is JSON text and goes in unquoted. `extra` lands inside the fields object right after
// it, so it has to bring its own leading comma, as the Timer's does.
std::string img(const std::string& sprite, const std::string& color, const std::string& extra = "") {
  return R"({"type": "Image", "fields": {"sprite": ")" + sprite + R"(", "color": )" + color + extra + "}}";
}
// The text is put between quotes without escaping, so a quote or backslash in it would break the
// JSON; tags such as <b> pass unchanged.
std::string label(const std::string& text, int size, const std::string& color, int alignment) {
  return R"({"type": "Text", "fields": {"text": ")" + text + R"(", "fontSize": )" + std::to_string(size) +
         R"(, "color": )" + color + R"(, "alignment": )" + std::to_string(alignment) + "}}";
}

// Something drawn from code, as the few code-drawn screens do.
struct DebugScreen : Component {
  // Rectangles are fractions of the screen, with y counted from the top. The box spans 0.14 to
  // 0.44 down the screen, so the button, ending at 0.31, and the label, ending at 0.41, stay
  // inside it.
  void onGui() override {
    ImmediateGui& gui = *ImmediateGui::of(world());
    gui.box({0.02f, 0.14f, 0.2f, 0.3f}, "Debug");
    gui.button({0.04f, 0.22f, 0.16f, 0.09f}, "Reset");
    gui.label({0.04f, 0.33f, 0.16f, 0.08f}, "<color=yellow>fps</color> 60");
  }
};

// Puts all the widgets on one canvas and draws it once. The checks at the end cover just the
// dropdown; the rest is there for the saved picture.
TEST_F(UiGallery, EveryWidget) {
  using glm::vec2;
  const std::string dark = "[0.15, 0.18, 0.26]";
  const std::string white = "[1, 1, 1]";
  const std::string track = "[0.82, 0.85, 0.9]";
  const std::string accent = "[0.23, 0.51, 0.96]";
  const vec2 at0(0, 0);
  // Children are placed from the panel's corner, not the canvas's: Quality at (230, 250) in a
  // panel at (360, 60) starts at (590, 310) on the canvas, which is (295, 155) in the picture.
  const std::string settings = node(
      "Settings", rt(at0, at0, at0, {360, 60}, {560, 600}) + "," + img("panel", "[0.97, 0.98, 1]"),
      node("Title", rt(at0, at0, at0, {0, 520}, {560, 70}) + "," + label("<b>Settings</b>", 44, dark, 4)) + "," +
          node("MusicLabel", rt(at0, at0, at0, {50, 430}, {200, 60}) + "," + label("Music", 30, dark, 3)) + "," +
          node("Toggle", rt(at0, at0, at0, {430, 430}, {60, 60}) + "," + img("panel", track) +
                             R"(, {"type": "Toggle", "fields": {"graphic": {"ref": "Check"}}})",
               node("Check", rt(at0, at0, at0, {8, 8}, {44, 44}) + "," + img("checkmark", accent))) +
          "," + node("VolumeLabel", rt(at0, at0, at0, {50, 340}, {200, 60}) + "," + label("Volume", 30, dark, 3)) +
          "," +
          node("Slider",
               rt(at0, at0, at0, {230, 360}, {260, 20}) + "," + img("panel", track) +
                   R"(, {"type": "Slider", "fields": {"value": 0.6, "fillRect": {"ref": "Fill"}, "handleRect": {"ref": "Handle"}}})",
               node("Fill", rt({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}) + "," + img("panel", accent)) + "," +
                   node("Handle", rt({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {44, 44}) + "," + img("circle", white))) +
          "," + node("QualityLabel", rt(at0, at0, at0, {50, 250}, {200, 60}) + "," + label("Quality", 30, dark, 3)) +
          "," +
          node("Quality",
               rt(at0, at0, at0, {230, 250}, {260, 60}) + "," + img("panel", "[0.9, 0.92, 0.96]") +
                   R"(, {"type": "Dropdown", "fields": {"options": ["Low", "Medium", "High"], "value": 1,
                         "captionText": {"ref": "Caption"}}})",
               node("Caption", rt(at0, at0, at0, {20, 0}, {240, 60}) + "," + label("", 28, dark, 3))) +
          "," +
          node("Scroll",
               rt(at0, at0, at0, {520, 60}, {16, 380}) + "," + img("panel", track) +
                   R"(, {"type": "Scrollbar", "fields": {"size": 0.3, "value": 0.7, "direction": 2, "handleRect": {"ref": "ScrollHandle"}}})",
               node("ScrollHandle", rt({0, 0}, {1, 0}, {0.5f, 0.5f}, {0, 0}, {0, 0}) + "," + img("panel", "[0.55, 0.6, 0.7]"))) +
          "," +
          node("Ok", rt(at0, at0, at0, {40, 60}, {210, 80}) + "," + img("button", white) + R"(, {"type": "Button"})",
               node("OkLabel", rt(at0, at0, at0, {0, 0}, {210, 80}) + "," + label("OK", 30, white, 4))) +
          "," +
          node("Ok2", rt(at0, at0, at0, {280, 60}, {210, 80}) + "," + img("button_orange", white) + R"(, {"type": "Button"})",
               node("Ok2Label", rt(at0, at0, at0, {0, 0}, {210, 80}) + "," + label("Later", 30, white, 4))));
  // These are siblings of Settings, so they are placed from the canvas's own corner. The hearts
  // step by 56 units, 48 of icon and 8 of gap. The faded third heart, the part-filled Timer and
  // the Quit button that cannot be pressed add those states to the sheet.
  const std::string hud =
      node("Heart1", rt(at0, at0, at0, {30, 650}, {48, 48}) + "," + img("heart", "[1, 0.2, 0.3]")) + "," +
      node("Heart2", rt(at0, at0, at0, {86, 650}, {48, 48}) + "," + img("heart", "[1, 0.2, 0.3]")) + "," +
      node("Heart3", rt(at0, at0, at0, {142, 650}, {48, 48}) + "," + img("heart", "[0.3, 0.3, 0.35, 0.6]")) + "," +
      node("Gem", rt(at0, at0, at0, {1040, 650}, {48, 48}) + "," + img("diamond", "[0.3, 0.85, 1]")) + "," +
      node("Gems", rt(at0, at0, at0, {1095, 645}, {170, 56}) + "," +
                       label("<color=#FFD700>+10</color> <i>gems</i>", 34, white, 3)) +
      "," +
      node("Timer", rt(at0, at0, at0, {1140, 420}, {100, 100}) + "," +
                        img("circle", "[1, 0.75, 0.2]", R"(, "type": 3, "fillMethod": 4, "fillOrigin": 2, "fillAmount": 0.7)")) +
      "," + node("Left", rt(at0, at0, at0, {40, 40}, {130, 130}) + "," + img("arrow_left", "[1, 1, 1, 0.7]")) + "," +
      node("Up", rt(at0, at0, at0, {1110, 190}, {130, 130}) + "," + img("arrow_up", "[1, 1, 1, 0.7]")) + "," +
      node("Quit",
           rt(at0, at0, at0, {40, 200}, {210, 80}) + "," + img("button_red", white) +
               R"(, {"type": "Button", "fields": {"interactable": false}})",
           node("QuitLabel", rt(at0, at0, at0, {0, 0}, {210, 80}) + "," + label("Quit", 30, white, 4))) +
      "," +
      node("Play", rt(at0, at0, at0, {1000, 40}, {240, 90}) + "," + img("button_green", white) + R"(, {"type": "Button"})",
           node("PlayLabel", rt(at0, at0, at0, {0, 0}, {240, 90}) + "," + label("Play", 34, white, 4)));
  // The canvas is made for 1280 x 720 and the window is 640 x 360, hence the factor 0.5 wherever a
  // canvas position is turned into a pixel below.
  ASSERT_TRUE(loadCanvas(settings + "," + hud, R"({"scaleMode": 1, "referenceResolution": [1280, 720]})"));
  t.world.createObject("Debug").addComponent<DebugScreen>();
  t.step();
  Dropdown& quality = t.component<Dropdown>("Canvas/Settings/Quality");
  // Opened before render(), which runs a world frame and then draws, so the open list is in the
  // picture.
  quality.show();
  render(kSky);
  save("ui-widgets-sheet");

  // The Caption node is loaded with an empty text, so "Medium" has to come from the dropdown:
  // value 1 counts from zero and picks the second option.
  EXPECT_EQ(t.component<Text>("Canvas/Settings/Quality/Caption").text, "Medium");
  // The open list hangs below the dropdown, one row per option, over the panel: its rows are
  // the list's near-white, the chosen one tinted with the accent.
  const UiRect high = quality.optionRect(2);
  // Both the rectangle and pixel() count y from the bottom, so halving is the whole conversion,
  // with no flip: x 720 on the canvas is column 360.
  const Rgb row = pixel(static_cast<int>(high.center().x * 0.5f), static_cast<int>(high.center().y * 0.5f));
  EXPECT_GT(row.r, 200);
  EXPECT_GT(row.b, 200);
  const UiRect medium = quality.optionRect(1);
  const Rgb chosen = pixel(static_cast<int>((medium.x + 30) * 0.5f), static_cast<int>(medium.center().y * 0.5f));
  // The accent has far more blue than red, 0.96 against 0.23, so even a light tint over near-white
  // pulls red below blue, while an untinted row keeps the two close.
  EXPECT_GT(chosen.b, chosen.r + 10) << chosen.r << " " << chosen.g << " " << chosen.b;
}

}  // namespace
}  // namespace zq
