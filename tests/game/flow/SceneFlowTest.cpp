// Scene flow: first and later launches, the fade and timed scene changes (counted in physics
// steps), the loader scene, the back key, and the per-scene singletons.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/device/Device.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/flow/Pause.h"
#include "game/flow/SceneScript.h"
#include "game/flow/PrefKeys.h"
#include "game/flow/ReturnScene.h"
#include "game/flow/introScript.h"
#include "game/flow/startMenu.h"
#include "tests/support/FlowFixture.h"

namespace zq {
namespace {

using test::FlowTest;

constexpr const char* kIntro = R"(
  {"id": "skip", "name": "Skip", "active": false},
  {"id": "intro", "name": "Intro", "components": [{"type": "introScript", "fields": {"skipButton": {"ref": "skip"}}}]})";

// Both launches run on the same preference store; only the scene is loaded again. GameOpen going
// from 1 to 2 is what makes the second load a later launch.
TEST_F(FlowTest, FirstLaunchSetsDefaultsAndOnlyLaterLaunchesOfferTheSkipButton) {
  ASSERT_TRUE(load(kIntro, "Intro"));
  t.step();
  EXPECT_EQ(prefs().readInt(prefkey::FirstTime), 1);
  EXPECT_EQ(prefs().readFloat(prefkey::GameVolume), 1.0f);
  EXPECT_EQ(prefs().readInt(prefkey::GameOpen), 1);
  EXPECT_EQ(prefs().readInt(prefkey::GameQuality), 2) << "an unchosen quality becomes high";
  // Frame 1 has already run, so the tap falls on the first of the next two frames.
  script.tap(2, 0, {640, 360});
  t.step(2);
  EXPECT_FALSE(active("Skip")) << "no skipping on the first launch";

  // Second launch: the volume the player set stays, the count goes on, a tap offers the skip.
  prefs().writeFloat(prefkey::GameVolume, 0.3f);
  ASSERT_TRUE(load(kIntro, "Intro"));
  // The frame count runs on across the reload. Three frames are done, so the first frame of the
  // new scene is number 4.
  script.tap(4, 0, {640, 360});
  t.step(2);
  EXPECT_EQ(prefs().readInt(prefkey::GameOpen), 2);
  EXPECT_EQ(prefs().readFloat(prefkey::GameVolume), 0.3f);
  EXPECT_TRUE(active("Skip"));
  // Calls the handler directly, because the Skip object in this scene has no button component. The
  // scene changes with the next frame.
  t.component<introScript>("Intro").OnSkipPress();
  t.step();
  EXPECT_EQ(current(), "StartMenu");
}

// The two audio sources are kept on separate objects so that the click on Menu and the music that
// fades can be checked apart.
constexpr const char* kStartMenu = R"(
  {"id": "fade", "name": "Fade", "active": false},
  {"id": "music", "name": "Music", "components": [{"type": "AudioSource", "fields": {"clip": "menu.wav"}}]},
  {"name": "Menu", "components": [{"type": "AudioSource", "fields": {"clip": "click.wav"}},
    {"type": "startMenu", "fields": {"fade": {"ref": "fade"}, "bGMusic": {"ref": "music"}}}]})";

// The fade counter grows by 0.02 per physics step and must reach 1. Exact arithmetic would get
// there in 50 steps, but the rounded sum is still just short, so the change comes with step 51.
TEST_F(FlowTest, PlayFadesOutAndOpensTheTutorialOrTheLevelSelectorOnThe51stStep) {
  struct Case {
    int tutorialCompleted;
    const char* opens;
  };
  for (const Case c : {Case{0, "LoadTutorial"}, Case{1, "LevelSelector"}}) {
    prefs().writeInt(prefkey::TutorialCompleted, c.tutorialCompleted);
    ASSERT_TRUE(load(kStartMenu, "StartMenu"));
    t.step(3);
    t.component<startMenu>("Menu").LoadLevelSelector();
    EXPECT_TRUE(active("Fade"));
    EXPECT_EQ(t.component<AudioSource>("Menu").playCount(), 1) << "the click";
    // The fade object, the click and the stored target are all checked before any step, so they
    // have to happen inside the call itself.
    EXPECT_EQ(prefs().readString(prefkey::SceneToLoad), c.opens);
    // The music belongs to the start menu scene, so it is read before the step that replaces that
    // scene.
    AudioSource& music = t.component<AudioSource>("Music");
    t.step(50);
    EXPECT_EQ(current(), "StartMenu") << "50 steps of 0.02 stay just below 1 in single precision";
    EXPECT_NEAR(music.volume, 0.0f, 1e-4f) << "the music fades with the counter";
    t.step();
    EXPECT_EQ(current(), c.opens);
  }
}

TEST_F(FlowTest, PlayDoesNothingForATutorialMarkOtherThan0Or1) {
  prefs().writeInt(prefkey::TutorialCompleted, 3);
  ASSERT_TRUE(load(kStartMenu, "StartMenu"));
  t.component<startMenu>("Menu").LoadLevelSelector();
  // The answer -1 means the scene was not reached. The 80 frames allowed are well past the 51 a
  // normal fade takes, so a late change would be noticed.
  EXPECT_EQ(framesUntil("LoadTutorial", 80), -1);
  EXPECT_FALSE(active("Fade"));
  // The ignored play press leaves the menu usable: settings still opens after the full fade.
  t.component<startMenu>("Menu").LoadSettings();
  EXPECT_EQ(framesUntil("Settings", 80), 51);
}

// Each row gives the frame of the change as the wait divided by 0.02, plus one: 1.0 gives 51 and
// 3.0 gives 151.
TEST_F(FlowTest, TimedChangesComeAtTheirStepAndOnlyOnce) {
  prefs().writeString(prefkey::NextLevel, "Level2");
  prefs().writeString(prefkey::SceneToLoad, "Level2");
  struct Case {
    const char* component;
    const char* fields;
    const char* opens;
    int frame;
    bool resetsTimeScale;  // the kinds that open a level directly run it at normal speed
  };
  const Case cases[] = {
      {"loadNext", "{}", "Level2", 6, true},
      {"startPLevelAfterTime", R"({"time": 1.0, "levelToLoad": "Garage"})", "Level2", 51, true},
      {"timeOutChangeSceneWithoutLoad", R"({"time": 1.0, "levelToLoad": "Garage"})", "Garage", 51, true},
      {"timoOutChangeScene", R"({"time": 3.0, "levelToLoad": "Garage"})", "LoadAScene", 151, false},
  };
  for (const Case& c : cases) {
    const std::string timer = std::string(R"({"name": "Timer", "components": [{"type": ")") + c.component +
                              R"(", "fields": )" + c.fields + "}]}";
    ASSERT_TRUE(load(timer));
    // The first load only looks at the time scale: stopped time shows which kinds set it back to 1
    // when they start.
    t.world.time().setTimeScale(0.0f);
    t.step();
    EXPECT_EQ(t.world.time().timeScale(), c.resetsTimeScale ? 1.0f : 0.0f) << c.component;
    t.world.time().setTimeScale(1.0f);
    // A fresh load restarts the timer, so the frame count below begins at zero and at normal
    // speed.
    ASSERT_TRUE(load(timer));
    EXPECT_EQ(framesUntil(c.opens, 400), c.frame) << c.component;
  }
  EXPECT_EQ(prefs().readString(prefkey::SceneToLoad), "Garage") << "the loader's target";

  // A change the engine refuses is not asked for again.
  ASSERT_TRUE(load(R"({"name": "Timer", "components": [{"type": "timeOutChangeSceneWithoutLoad",
                        "fields": {"time": 0.1, "levelToLoad": "NoSuchScene"}}]})"));
  // A wait of 0.1 is over after about 6 steps, so the remaining ones give the timer ample chance
  // to ask again. A single log entry shows that it does not.
  t.step(30);
  EXPECT_EQ(t.logs.count("'NoSuchScene' is not in the build list"), 1u);
  EXPECT_EQ(current(), "Test");
}

TEST_F(FlowTest, TheLoaderSceneLoadsTheSceneNamedToItInTheBackground) {
  ASSERT_TRUE(load(R"({"name": "Timer", "components": [{"type": "timoOutChangeScene",
                        "fields": {"time": 0.1, "levelToLoad": "Garage"}}]})"));
  // Gives the loader scene a body with nothing but the loader in it. This has to be in place
  // before the timer runs out and opens that scene.
  t.world.scenes().addSceneText("LoadAScene", R"({"objects": [
    {"name": "Loader", "components": [{"type": "loadAScene"}]}]})");
  EXPECT_EQ(framesUntil("LoadAScene", 10), 6);
  EXPECT_EQ(prefs().readString(prefkey::SceneToLoad), "Garage");
  t.step();
  const AsyncSceneLoad* load = t.world.scenes().backgroundLoad();
  ASSERT_NE(load, nullptr) << "the loader starts the load in its first frame";
  // The loader got this name through the SceneToLoad preference, which the timer wrote in the
  // scene before; the two share nothing else.
  EXPECT_EQ(load->sceneName(), "Garage");
  EXPECT_EQ(framesUntil("Garage", 5), 1) << "a one-object scene: parsed, then built";
}

TEST_F(FlowTest, TheBackKeyLeavesByEachScreensRule) {
  ASSERT_TRUE(load(R"({"name": "Back", "components": [{"type": "escapeToLoadScene",
                        "fields": {"levelToLoad": "StartMenu"}}]})"));
  pressKey(Key::Escape);
  EXPECT_EQ(framesUntil("StartMenu", 3), 1);

  ASSERT_TRUE(load(kStartMenu, "StartMenu"));
  pressKey(Key::Escape);
  t.step();
  // Quitting is only a request noted on the device, so the test can go on and read it.
  EXPECT_TRUE(Device::of(t.world).quitRequested()) << "the start menu's back key quits";
}

// Ginstance and Pause::instance must point to the first object of their kind in the current scene,
// both when a scene holds two and after a scene change.
TEST_F(FlowTest, EachSceneHasOneGameManagerAndOnePause) {
  constexpr const char* kScene = R"(
    {"id": "label", "name": "Label", "components": [{"type": "Text"}]},
    {"name": "Manager", "components": [{"type": "GameManager", "fields": {"scoreText": {"ref": "label"}}}]},
    {"name": "SecondManager", "components": [{"type": "GameManager"}]},
    {"name": "PausePanel", "components": [{"type": "Pause"}]},
    {"name": "SecondPausePanel", "components": [{"type": "Pause"}]})";
  prefs().writeInt(prefkey::Diamond, 35);
  ASSERT_TRUE(load(kScene, "First"));
  t.step();
  GameManager* first = GameManager::Ginstance.get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(&first->object(), t.world.find("Manager"));
  EXPECT_FALSE(active("SecondManager")) << "a second manager in the scene removes itself";
  EXPECT_FALSE(active("SecondPausePanel"));
  // The stored Diamond value of 35 reaches both the label and CurrentCoinsAmount when the manager
  // starts.
  EXPECT_EQ(t.component<Text>("Label").text, "35");
  EXPECT_EQ(first->CurrentCoinsAmount, 35);

  // The next scene's manager and pause take over from the destroyed ones.
  first->Pause1 = true;
  ASSERT_TRUE(load(kScene, "Second"));
  t.step();
  ASSERT_NE(GameManager::Ginstance.get(), nullptr);
  EXPECT_NE(GameManager::Ginstance.get(), first);
  EXPECT_EQ(&GameManager::Ginstance->object(), t.world.find("Manager"));
  EXPECT_EQ(&Pause::instance->object(), t.world.find("PausePanel"));

  // Sets up a paused game by hand, flag set and time stopped, so that Home_Return has both to
  // undo. A time scale left at 0 would keep the next scene standing still.
  GameManager::Ginstance->Pause1 = true;
  t.world.time().setTimeScale(0.0f);
  Pause::instance->Home_Return();
  EXPECT_FALSE(GameManager::Ginstance->Pause1);
  EXPECT_EQ(t.world.time().timeScale(), 1.0f);

  GameManager::Ginstance->OnPlayButtonClicked();
  t.step();
  // The play button opens the scene at index 1 of the build list, whatever its name.
  EXPECT_EQ(t.world.scenes().currentIndex(), 1);
}

// The relay starts inactive, so the test decides when its DumpScript wakes. The only way GunsPanel
// can open is through the click handler of GunsButton.
TEST_F(FlowTest, TheGunSelectionRelayClicksOnlyWhileTheManagerAsks) {
  constexpr const char* kScene = R"(
    {"name": "Manager", "components": [{"type": "GameManager"}]},
    {"id": "guns", "name": "GunsPanel", "active": false},
    {"id": "gunsButton", "name": "GunsButton", "components": [{"type": "Button", "fields": {"onClick": [
      {"target": "guns", "component": "GameObject", "operation": "SetActive", "argument": true}]}}]},
    {"id": "relay", "name": "Relay", "active": false, "components": [
      {"type": "DumpScript", "fields": {"btn": {"ref": "gunsButton"}}}]},
    {"name": "Menu", "components": [{"type": "SceneScript"}]})";
  ASSERT_TRUE(load(kScene));
  t.step();
  any("Relay").setActive(true);  // not yet asked
  t.step();
  EXPECT_FALSE(active("GunsPanel"));

  ASSERT_TRUE(load(kScene));
  t.step();
  // The request must come before the relay is switched on, since the relay looks for it when it
  // wakes. The reload above provides a relay that has not woken yet.
  t.component<SceneScript>("Menu").SceneChange_toGunSelection();
  any("Relay").setActive(true);
  t.step();
  EXPECT_TRUE(active("GunsPanel"));
  EXPECT_TRUE(t.logs.contains("Enters"));
}

TEST_F(FlowTest, AReturnScreenGoesBackToWhereThePlayerCameFrom) {
  // This text goes straight to the scene manager, so it needs the outer "objects" wrapper that the
  // load() calls in this file do without.
  const std::string shop = R"({"objects": [{"name": "Back", "components": [{"type": "ReturnScene"}]}]})";
  t.world.scenes().addSceneText("Shop", shop);
  ASSERT_TRUE(t.world.scenes().loadNow("Shop"));
  t.component<ReturnScene>("Back").GoBack();
  EXPECT_EQ(framesUntil("Garage", 2), 1) << "opened first: the fallback";

  // Day_Car is the telling case, because Garage is also the fallback and would open even if
  // nothing had been remembered.
  for (const char* from : {"Day_Car", "Garage"}) {
    t.world.scenes().loadScene(from);
    t.step();
    t.world.scenes().loadScene("Shop");
    t.step();
    // After the reload the scene before this one is Shop itself. Going back must skip it, or
    // Escape would open the shop again.
    t.world.scenes().reload();
    t.step();
    pressKey(Key::Escape);
    EXPECT_EQ(framesUntil(from, 3), 1) << "Escape; a reload in between still goes back past it";
  }
}

TEST_F(FlowTest, AKeyPressesTheButtonItSitsOn) {
  // The button is not interactable, so a real click would do nothing; NextScene runs its handlers
  // all the same. The handler targets the MainMenu on the same object.
  ASSERT_TRUE(load(R"({"id": "play", "name": "Play", "components": [
      {"type": "Button", "fields": {"interactable": false, "onClick": [
        {"target": "play", "component": "MainMenu", "operation": "LoadLevel", "argument": "Garage"}]}},
      {"type": "MainMenu"}, {"type": "NextScene", "fields": {"LockCursor": true}}]})"));
  t.step();
  // LockCursor takes effect as the component starts, so one step is enough for the cursor to be
  // both locked and hidden.
  EXPECT_EQ(InputSystem::of(t.world)->state().cursorLockMode(), CursorLockMode::Locked);
  EXPECT_FALSE(InputSystem::of(t.world)->state().cursorVisible());
  pressKey(Key::N);
  EXPECT_EQ(framesUntil("Garage", 2), 1) << "the key calls the click handlers as they are";
}

}  // namespace
}  // namespace zq
