#include <gtest/gtest.h>

#include "engine/input/InputState.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace zq {
namespace {

using test::UiTest;

const glm::vec4 kWhite(1.0f);
const glm::vec4 kGold(1.0f, 215.0f / 255.0f, 0.0f, 1.0f);

TEST(RichText, ColourTagsSplitTheTextIntoRuns) {
  struct Case {
    const char* text;
    std::vector<TextRun> runs;
  };
  const Case cases[] = {
      {"<color=#FFD700>+10</color> diamonds", {{"+10", kGold}, {" diamonds", kWhite}}},
      {"plain", {{"plain", kWhite}}},
      {"", {}},
      {"a<color=red>b<color=#00F>c</color>d</color>e",
       {{"a", kWhite}, {"b", {1, 0, 0, 1}}, {"c", {0, 0, 1, 1}}, {"d", {1, 0, 0, 1}}, {"e", kWhite}}},
      {"<b>bold</b> <i>it</i> <size=40>big</size>",
       {{"bold", kWhite, true}, {" ", kWhite}, {"it", kWhite, false, true}, {" ", kWhite}, {"big", kWhite, false, false, 40}}},
      {"<color=#FFD70080>half</color>", {{"half", {1, 215.0f / 255.0f, 0, 128.0f / 255.0f}}}},
      // Not understood, or closed without being opened: shown as written.
      {"1 < 2 > 0", {{"1 < 2 > 0", kWhite}}},
      {"<color=#GGGGGG>x</color>", {{"<color=#GGGGGG>x</color>", kWhite}}},
      {"x</color>y", {{"x</color>y", kWhite}}},
      {"<u>x</u>", {{"<u>x</u>", kWhite}}},
      {"<color=#FFD700>open", {{"open", kGold}}},
      {"<b></b>", {}},
  };
  std::vector<TextRun> runs;
  for (const Case& c : cases) {
    parseRichText(c.text, kWhite, runs);
    ASSERT_EQ(runs.size(), c.runs.size()) << c.text;
    for (std::size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].text, c.runs[i].text) << c.text;
      for (int k = 0; k < 4; ++k) EXPECT_NEAR(runs[i].color[k], c.runs[i].color[k], 1e-6f) << c.text;
      EXPECT_EQ(runs[i].bold, c.runs[i].bold) << c.text;
      EXPECT_EQ(runs[i].italic, c.runs[i].italic) << c.text;
      EXPECT_EQ(runs[i].size, c.runs[i].size) << c.text;
    }
  }
  Text label;
  label.text = "<color=#FFD700>+10</color>";
  EXPECT_EQ(label.plainText(), "+10");
  label.richText = false;
  EXPECT_EQ(label.plainText(), "<color=#FFD700>+10</color>");
}

// An immediate-mode screen: a box and one button at 20 % across, halfway down, 60 % x 20 %.
struct GuiScreen : Component {
  int clicks = 0;
  void onGui() override {
    ImmediateGui& gui = *ImmediateGui::of(world());
    gui.box({0.1f, 0.1f, 0.8f, 0.8f}, "Title");
    if (gui.button({0.2f, 0.5f, 0.6f, 0.2f}, "Switch")) ++clicks;
  }
};

TEST_F(UiTest, ImmediateButtonClicksOnReleaseAfterPressOnIt) {
  auto& screen = t.world.createObject("Screen").addComponent<GuiScreen>();
  ImmediateGui& gui = *ImmediateGui::of(t.world);
  t.world.service<InputState>()->setScreenSize(1000, 500);
  // On screen the button spans x 200..800 and, from the bottom, y 150..250.
  t.step();
  ASSERT_EQ(gui.commands().size(), 2u);
  EXPECT_EQ(gui.commands()[0].kind, GuiCommandKind::Box);
  EXPECT_EQ(gui.text(gui.commands()[0]), "Title");
  EXPECT_EQ(gui.commands()[1].rect, (UiRect{200, 150, 600, 100}));
  EXPECT_EQ(gui.text(gui.commands()[1]), "Switch");

  script.at(2, InputEvent::touchDown(0, {500, 200}));
  script.at(4, InputEvent::touchUp(0, {510, 190}));
  t.step(2);
  EXPECT_EQ(screen.clicks, 0);
  EXPECT_TRUE(gui.commands()[1].pressed);
  t.step();
  EXPECT_EQ(screen.clicks, 1);  // on the frame of the release only
  t.step();
  EXPECT_EQ(screen.clicks, 1);
  EXPECT_EQ(gui.commands().size(), 2u);  // recorded afresh each frame

  script.at(6, InputEvent::touchDown(0, {500, 400}));  // pressed elsewhere, released on it
  script.at(7, InputEvent::touchUp(0, {500, 200}));
  script.at(8, InputEvent::touchDown(0, {500, 200}));  // pressed on it, released elsewhere
  script.at(9, InputEvent::touchUp(0, {500, 400}));
  t.step(5);
  EXPECT_EQ(screen.clicks, 1);
}

struct SkinHolder : Component {
  GuiSkin settingSkin;
  static void describe(Describer<SkinHolder>& d) { d.field("settingSkin", &SkinHolder::settingSkin); }
};

TEST(GuiSkin, ReadsFromSceneData) {
  ComponentRegistry::global().add<SkinHolder>("SkinHolder");
  World world;
  LogCapture logs;
  world.scenes().addSceneText("Skin", R"({"objects": [{"name": "S", "components": [{"type": "SkinHolder",
      "fields": {"settingSkin": {"button": {"fontSize": 30, "sprite": "btn", "textColor": [1, 0, 0]}}}}]}]})");
  ASSERT_TRUE(world.scenes().loadNow("Skin")) << logs.text();
  const GuiSkin& skin = world.find("S")->getComponent<SkinHolder>()->settingSkin;
  EXPECT_EQ(skin.button.fontSize, 30);
  EXPECT_EQ(skin.button.sprite, "btn");
  EXPECT_EQ(skin.button.textColor, glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(skin.box.fontSize, GuiSkin{}.box.fontSize);  // parts left out keep their look

  world.scenes().addSceneText("BadSkin", R"({"objects": [{"name": "S", "components": [{"type": "SkinHolder",
      "fields": {"settingSkin": {"button": {"fontsize": 30}}}}]}]})");
  EXPECT_FALSE(world.scenes().loadNow("BadSkin"));
  EXPECT_TRUE(logs.contains("button: unknown style key 'fontsize'")) << logs.text();
}

// The look pad of the gun preview: a repeat button laid out in pixels for a 1280 x 720 screen,
// reaching past its bottom edge, held by a finger.
struct LookPad : Component {
  int heldFrames = 0;
  void onGui() override {
    if (ImmediateGui::of(world())->repeatButton({580, 580, 580, 590}, "move")) ++heldFrames;
  }
};

TEST_F(UiTest, ARepeatButtonAnswersOnEveryFrameItIsHeld) {
  auto& pad = t.world.createObject("Pad").addComponent<LookPad>();
  ImmediateGui& gui = *ImmediateGui::of(t.world);
  t.world.service<InputState>()->setScreenSize(1280, 720);
  t.step();
  ASSERT_EQ(gui.commands().size(), 1u);
  EXPECT_EQ(gui.commands()[0].rect, (UiRect{580, -450, 580, 590})) << "pixels from the top-left, +Y down";

  script.at(2, InputEvent::touchDown(0, {900, 100}));  // 620 px from the top: on the pad
  script.at(4, InputEvent::touchMove(0, {1200, 100}));  // slid off it
  script.at(5, InputEvent::touchMove(0, {1000, 50}));   // back on
  script.at(6, InputEvent::touchUp(0, {1000, 50}));
  script.at(8, InputEvent::touchDown(0, {100, 100}));  // a press that began elsewhere ...
  script.at(9, InputEvent::touchMove(0, {900, 100}));  // ... and slides on does not count
  const int held[] = {1, 2, 2, 3, 3, 3, 3, 3};           // after frames 2 to 9
  for (int frame = 2; frame <= 9; ++frame) {
    t.step();
    EXPECT_EQ(pad.heldFrames, held[frame - 2]) << "frame " << frame;
  }
  EXPECT_FALSE(gui.commands()[0].pressed);
}

}  // namespace
}  // namespace zq
