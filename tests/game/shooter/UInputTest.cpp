// The input facade and the generic singleton behind it, across scene changes and quitting.
#include <gtest/gtest.h>

#include <string>

#include "game/shooter/input/StandaloneController.h"
#include "game/shooter/input/UInput.h"
#include "tests/game/shooter/ShooterInputFixture.h"

namespace zq {
namespace {

using Strikeframe::InputController;
using Strikeframe::StandaloneController;
using Strikeframe::UInput;

// A concrete singleton type, which Instance(world) may make.
struct Tally : Strikeframe::Utility::Singleton<Tally> {
  // Tally declares no object or scene entry of its own; the tests make it through Instance(world),
  // and the name given here ends up in the made object's name, "(singleton) Tally".
  static constexpr std::string_view kSingletonName = "Tally";
};

class Facade : public test::ShooterInputTest {
 protected:
  // The quitting flags are static, so they outlive the fixture's world. One left true would make
  // Instance() return null in a later test of the same process, which is why both are put back
  // after each test.
  void TearDown() override {
    InputController::applicationIsQuitting = false;
    Tally::applicationIsQuitting = false;
  }
};

TEST_F(Facade, QueriesReachTheManagerThroughTheSceneController) {
  ASSERT_TRUE(loadInput());
  frameWith(InputEvent::keyDown(Key::Space));
  EXPECT_TRUE(UInput::GetButtonDown("Jump"));
  EXPECT_TRUE(UInput::GetButton("Jump"));
  // Space is not released here, so it stays down until the keyUp below. That makes the later
  // GetButtonUp a real release and not an up event for an idle key.
  frameWith(InputEvent::keyDown(Key::D));
  EXPECT_FLOAT_EQ(UInput::GetAxis("Horizontal"), 1.0f);
  EXPECT_FLOAT_EQ(UInput::GetAxisRaw("Horizontal"), 1.0f);
  frameWith(InputEvent::keyUp(Key::Space));
  EXPECT_TRUE(UInput::GetButtonUp("Jump"));
  EXPECT_EQ(t.logs.count(LogLevel::Error), 0u) << t.logs.text();
}

// Space goes down once, before the first change, and gets no further event. GetButton("Jump") must
// therefore carry the held state across two scene replacements, while W shows that new events also
// arrive.
TEST_F(Facade, InputStillWorksAfterASceneChange) {
  ASSERT_TRUE(loadInput());
  frameWith(InputEvent::keyDown(Key::Space));
  ASSERT_TRUE(UInput::GetButton("Jump"));
  // The second round replaces a controller that itself came from a scene change, so a pointer kept
  // from the first scene would show up here. W is released at the end of each round to make the
  // next keyDown a fresh press.
  for (int scene = 0; scene < 2; ++scene) {
    t.world.scenes().addSceneText("Next", R"({"objects": [)" + inputObjects() + "]}");
    t.world.scenes().loadScene("Next");
    frame();  // the change happens at the end of this frame
    frameWith(InputEvent::keyDown(Key::W));
    EXPECT_FLOAT_EQ(UInput::GetAxis("Vertical"), 1.0f) << "scene " << scene;
    EXPECT_TRUE(UInput::GetButton("Jump")) << "scene " << scene;
    frameWith(InputEvent::keyUp(Key::W));
  }
  EXPECT_EQ(t.logs.count(LogLevel::Error), 0u) << t.logs.text();
}

TEST_F(Facade, WithoutAControllerQueriesReadNothingAndOneErrorSaysWhy) {
  ASSERT_TRUE(t.load(R"({"objects": [{"name": "Input", "components": [{"type": "InputManager", "fields": {
      "inputConfigurations": ["KeyboardAndMouse"], "playerOneDefault": "KeyboardAndMouse"}}]}]})"));
  frameWith(InputEvent::keyDown(Key::Space));
  // Two queries in each of three frames make six failed lookups, yet the counts below expect one
  // message of each kind: the error is reported once and not per query.
  for (int f = 0; f < 3; ++f) {
    EXPECT_FALSE(UInput::GetButton("Jump"));
    EXPECT_EQ(UInput::GetAxis("Horizontal"), 0.0f);
    frame();
  }
  EXPECT_EQ(t.logs.count("UInput: the scene has no input controller"), 1u) << t.logs.text();
  EXPECT_EQ(t.logs.count("abstract type is never created"), 1u) << "the singleton made nothing";
  // InputController is abstract, so the failed attempt to make one must not leave an empty holder
  // object behind in the world.
  EXPECT_EQ(t.world.find("(singleton) InputController"), nullptr);
}

TEST_F(Facade, TheSingletonKeepsTheFirstAndReportsASecond) {
  ASSERT_TRUE(t.load(R"({"objects": [{"name": "A", "components": [{"type": "StandaloneController"}]},
                                     {"name": "B", "components": [{"type": "StandaloneController"}]}]})"));
  // Both objects carry a controller. The instance is the one on A, the first in the scene, and the
  // duplicate on B changes nothing except for the error in the log.
  InputController* first = InputController::Instance();
  EXPECT_EQ(first, t.object("A").getComponent<StandaloneController>());
  EXPECT_TRUE(t.logs.contains("[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                              "Reopening the scene might fix it."));
  EXPECT_EQ(InputController::Instance(), first);
}

TEST_F(Facade, OnlyQuittingTheApplicationStopsTheSingleton) {
  ASSERT_TRUE(loadInput());
  ASSERT_NE(InputController::Instance(), nullptr);
  // Losing the controller's object must not count as quitting. If it set the flag, Instance()
  // would return null for the rest of the process after the first scene change.
  t.world.destroyImmediate(t.object("Input"));  // what a scene change does to it
  EXPECT_FALSE(InputController::applicationIsQuitting);
  ASSERT_TRUE(loadInput());
  EXPECT_EQ(InputController::Instance(), t.object("Input").getComponent<StandaloneController>());

  t.world.sendAppQuit();
  EXPECT_TRUE(InputController::applicationIsQuitting);
  EXPECT_EQ(InputController::Instance(), nullptr);
  EXPECT_TRUE(t.logs.contains("[Singleton] Instance 'InputController' already destroyed on application quit. Won't "
                              "create again - returning null."));

  // A second play in the same process: its controller wakes, and the facade works again.
  test::TestWorld next;
  // The second world needs its own game setup and keyboard configuration, both in place before the
  // load brings in the input objects.
  GameSetup nextSetup(next.world);
  InputManager::AddConfigurationText(next.world, "KeyboardAndMouse", test::kTestKeyboard);
  ASSERT_TRUE(next.load(R"({"objects": [)" + inputObjects() + "]}"));
  // The flag was true a few lines up and TearDown has not run yet, so a non-null result means that
  // the new controller itself cleared it.
  EXPECT_NE(InputController::Instance(), nullptr);
}

TEST_F(Facade, AConcreteSingletonIsMadeOnceAndSurvivesSceneLoads) {
  ASSERT_TRUE(t.load(R"({"objects": []})"));
  // Without a world, Instance() can return an existing singleton but has nowhere to make one, so
  // it gives null until the overload with a world has been called.
  EXPECT_EQ(Tally::Instance(), nullptr) << "no world to make one in";
  Tally* made = Tally::Instance(t.world);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->object().name(), "(singleton) Tally");
  ASSERT_TRUE(t.load(R"({"objects": []})"));
  // The same pointer after a load that names no Tally shows that the object was kept, not made
  // again. The count below rules out a second one beside it.
  EXPECT_EQ(Tally::Instance(t.world), made);
  EXPECT_EQ(t.world.findObjectsOfType<Tally>().size(), 1u);
}

}  // namespace
}  // namespace zq
