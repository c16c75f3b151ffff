// The player's ball: direction forces by camera quarter, the button rules, wind, pause and the
// keyboard, start-up bookkeeping and skins, trap and water hits with their respawns, game
// over, the level win, the course reset window, a scene that leaves out its optional parts, and
// the paid helps: the shield and the health refill offers.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/device/Device.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/QualitySettings.h"
#include "game/GameSetup.h"
#include "game/ball/BallController.h"
#include "game/ball/EffectsAudio.h"
#include "game/economy/SkinChange.h"
#include "game/flow/PrefKeys.h"
#include "game/services/AdCallRefScene2.h"
#include "engine/ui/Button.h"
#include "engine/ui/popups/Popup.h"
#include "tests/support/StepProbe.h"
#include "tests/support/TestWorld.h"

namespace zq {
namespace {

using nlohmann::json;

// Builds whole levels as JSON, loads them into a test world and drives the ball through direct
// calls, queued keys and hand-made contacts. Results are read back from health, velocity,
// preferences, played clips and which objects are active. Preferences written before load() are
// seen by start-up, those written after it by the next frame. Several switches are static and
// outlive a world, so the fixture resets them for each test. Delays are checked by stepping to
// just before and just after the expected moment.
const glm::vec3 kStart{0.0f, 0.5f, 0.0f};
// 7 is the ballSpeed that WaterFall reads back once its hold ends, so one step gives 7 * 0.02 =
// 0.14. A change of the speed or of the fixed step has to be made here too.
constexpr float kPush = 7.0f * 0.02f;  // velocity change of one held direction in one step, mass 1

// A brace list of one string-and-value pair becomes a JSON object, so this yields {"ref": id} and
// not a nested list.
json ref(const std::string& id) { return {{"ref", id}}; }

// Id and name are the same string, so a scene reference and a lookup by name in a test use one
// word.
json plainObject(const std::string& id, bool active = true) {
  return {{"id", id}, {"name", id}, {"active", active}};
}

// Works on its own copy of the object and replaces its component list. Callers build the list with
// json::array, because a bare brace list of string-led pairs would turn into an object.
json withComponents(json object, json components) {
  object["components"] = std::move(components);
  return object;
}

// The sounds, effects, panels and icons of a level, every one the ball names.
json levelObjects() {
  json objects = json::array();
  for (const char* id : {"Yaw", "HUD", "H1", "H2", "H3", "H4", "Shield", "Banner"}) objects.push_back(plainObject(id));
  objects.push_back(withComponents(plainObject("ShieldButton"), json::array({{{"type", "Image"}}, {{"type", "Button"}}})));
  // These start inactive, so a later check that one is shown proves that the ball's code switched
  // it on.
  for (const char* id : {"PauseMenu", "Break", "GameOver", "Skip", "Complete", "Fade", "Loading"}) {
    objects.push_back(plainObject(id, false));
  }
  objects.push_back(withComponents(plainObject("Score"), json::array({{{"type", "Text"}}})));
  // Each source plays a clip called after its object, so the mixer's count for "SndFire.wav" tells
  // which source was used. SndDiamond gets no EffectsAudio and is a plain source.
  for (const char* id : {"SndTrap", "SndCrack", "SndShield", "SndLightning", "SndFlat", "SndFire", "SndLevel",
                         "SndDiamond"}) {
    json components = json::array({{{"type", "AudioSource"}, {"fields", {{"clip", std::string(id) + ".wav"}}}}});
    if (std::string(id) != "SndDiamond") components.push_back({{"type", "EffectsAudio"}});
    objects.push_back(withComponents(plainObject(id), components));
  }
  for (const char* id : {"FxHammer", "FxSpear", "FxSaw", "FxCutting", "FxAxe", "FxEaters", "FxElectric"}) {
    objects.push_back(withComponents(plainObject(id), json::array({{{"type", "ParticleEffect"}}})));
  }
  return objects;
}

// Fills the ball's fields, under the names scene data uses, with the objects of levelObjects().
// "ballPlayer" points back at the ball itself, which is why game over hides the ball's own object.
// The material names are short and distinct so that the skin tests can tell them apart.
json fullBallFields() {
  return {{"yCamera", ref("Yaw")},
          {"pauseMenu", ref("PauseMenu")},
          {"pauseUI", ref("HUD")},
          {"scoreText", ref("Score")},
          {"materials", {"skin0", "skin1", "skin2"}},
          {"defalt", "default"},
          {"ball1", "b1"}, {"ball2", "b2"}, {"ball3", "b3"}, {"ball4", "b4"}, {"ball5", "b5"}, {"ball6", "b6"},
          {"firstTimeLevelName", ref("Banner")},
          {"nextLevel", "Level2"},
          {"h1", ref("H1")}, {"h2", ref("H2")}, {"h3", ref("H3")}, {"h4", ref("H4")},
          {"ballBreak", ref("Break")},
          {"ballPlayer", ref("ball")},
          {"trapsound", ref("SndTrap")},
          {"crackSound", ref("SndCrack")},
          {"shieldSound", ref("SndShield")},
          {"lightningSound", ref("SndLightning")},
          {"flatBlastSound", ref("SndFlat")},
          {"fireBlastSound", ref("SndFire")},
          {"levelCompSound", ref("SndLevel")},
          {"diamondCollectible", ref("SndDiamond")},
          {"hammerEffect", ref("FxHammer")},
          {"spearEffect", ref("FxSpear")},
          {"sawbladeEffect", ref("FxSaw")},
          {"CuttingEffect", ref("FxCutting")},
          {"axeEffect", ref("FxAxe")},
          {"eatersEffect", ref("FxEaters")},
          {"electricEffect", ref("FxElectric")},
          {"splash", "SplashFx"},
          {"gameOver", ref("GameOver")},
          {"SkipLevel", ref("Skip")},
          {"LevelComplete", ref("Complete")},
          {"fade", ref("Fade")},
          {"loadingText", ref("Loading")},
          {"shieldEffect", ref("Shield")},
          {"shieldBtn", ref("ShieldButton")}};
}

// Gravity is off by default so that velocity checks see the pushes alone. Objects in extra are
// appended after the standard ones.
struct SceneOptions {
  bool gravity = false;
  bool full = true;  // every optional reference set
  std::vector<json> extra;
};

// Returns the scene as JSON text. Mass 1 and drag 0 make a push show up unchanged as velocity,
// which kPush relies on. With full off, the level objects are left out and the ball gets no fields
// at all.
std::string levelScene(const SceneOptions& o) {
  json ball = {{"id", "ball"},
               {"name", "Ball"},
               {"tag", "Ball"},
               {"position", {kStart.x, kStart.y, kStart.z}},
               {"components",
                {{{"type", "RigidBody"}, {"fields", {{"useGravity", o.gravity}, {"mass", 1.0}, {"drag", 0.0}}}},
                 {{"type", "SphereCollider"}},
                 {{"type", "MeshRenderer"}},
                 {{"type", "BallController"}, {"fields", o.full ? fullBallFields() : json::object()}}}}};
  json objects = o.full ? levelObjects() : json::array();
  objects.push_back(ball);
  // Trap, water and win objects the contacts name by tag.
  for (const char* tag : {"Hammer", "Spear", "Eaters", "Axe", "SawBlade", "TrapCutting", "Shock", "Win",
                          "Splash", "WaterSplash", "Diamond"}) {
    // The name is "Thing" plus the tag, the form in which touch() looks the object up.
    json thing = plainObject(std::string("Thing") + tag);
    thing["tag"] = tag;
    thing["position"] = {50, 50, 50};  // far away: touched only when a test says so
    thing["components"] = json::array({{{"type", "BoxCollider"}, {"fields", {{"isTrigger", true}}}}});
    objects.push_back(thing);
  }
  for (const json& e : o.extra) objects.push_back(e);
  // The template gives the ball's "splash" field something to instantiate. WaterFall later finds
  // the copy in the world by this name.
  json scene = {{"templates", {{{"name", "SplashFx"}, {"object", {{"name", "SplashFx"}}}}}}, {"objects", objects}};
  return scene.dump();
}

// Gives each test a fresh world with the game set up in it, plus short accessors that look the
// ball up again on every call, so they still work after a level has been reloaded.
class Ball : public ::testing::Test {
 protected:
  // Static members keep their values from one test to the next. Without this reset, a shield left
  // on by one test would shrug off the traps of another.
  Ball() : setup(t.world) {
    BallController::waterDestroy = false;
    BallController::reachEnd = false;
    BallController::vib = false;
    BallController::shieldON = false;
    BallController::shieldTime = BallController::kShieldClock;
    AdCallRefScene2::batteryLife = AdCallRefScene2::batteryLife2 = false;
    SkinChange::isOpen = false;
  }

  // The scene name matters: the first-play mark is stored per level name, and the refill reward
  // differs between "Level1" and "Level2".
  void load(const SceneOptions& o = {}, const std::string& name = "Level1") {
    t.load(levelScene(o), name);
    t.step();  // start-up and the first physics step
  }

  BallController& ball() { return t.component<BallController>("Ball"); }
  RigidBody& body() { return t.component<RigidBody>("Ball"); }
  Transform& ballTransform() { return t.object("Ball").transform(); }
  PreferenceStore& prefs() { return t.world.prefs(); }
  AudioMixer& mixer() { return AudioMixer::of(t.world); }
  // An empty reference counts as not shown, so a false result alone does not prove that the object
  // still exists.
  static bool shown(const Ref<SceneObject>& o) { return o && o->activeSelf(); }

  /// The ball's contact with the object named Thing<tag>, as a collision reports it.
  void touch(const std::string& tag, glm::vec3 point = {0, 0, 0}, glm::vec3 normal = {0, 1, 0}) {
    // The contact goes straight to the ball's handler without a physics step, so the thing can
    // stay far away and the test picks the exact moment of the hit.
    Collision c;
    c.otherObject = t.world.find("Thing" + tag);
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_TRUE(c.otherObject) << tag;
    c.contactCount = 1;
    c.contacts[0].point = point;
    c.contacts[0].normal = normal;
    ball().onCollisionEnter(c);
  }
  // The event is only queued. It reaches the ball on the next step, so several keys queued
  // together arrive in the same frame.
  void key(InputEventType type, Key k) {
    InputEvent e;
    e.type = type;
    e.key = k;
    InputSystem::of(t.world)->queue(e);
  }
  // Press and release get a frame each, so the press is seen and the key is up again for the next
  // tap.
  void tapKey(Key k) {
    key(InputEventType::KeyDown, k);
    t.step();
    key(InputEventType::KeyUp, k);
    t.step();
  }
  // Neither the start nor the checkpoint the tests use, and moving, so that a respawn has both a
  // position and a speed to undo.
  void moveBallAway() {
    ballTransform().setPosition({3, 0.5f, 7});
    body().setVelocity({1, 0, 1});
  }
  // Call it after load(), since start-up stores the ball's start position under the same keys. The
  // yaw is in whole degrees and turns the "Yaw" object on respawn.
  void setCheckpoint(glm::vec3 p, int yaw) {
    prefs().writeFloat(prefkey::ResXPos, p.x);
    prefs().writeFloat(prefkey::ResYPos, p.y);
    prefs().writeFloat(prefkey::ResZPos, p.z);
    prefs().writeInt(prefkey::AngleToSpawn, yaw);
  }

  // Declared before setup, which is built from t.world: members are constructed in the order of
  // their declaration.
  test::TestWorld t;
  GameSetup setup;
};

// Compares each axis by itself, so a failure names the component that is off.
void expectNear(glm::vec3 got, glm::vec3 want, const std::string& what, float tolerance = 1e-4f) {
  EXPECT_NEAR(got.x, want.x, tolerance) << what;
  EXPECT_NEAR(got.y, want.y, tolerance) << what;
  EXPECT_NEAR(got.z, want.z, tolerance) << what;
}

// ---------------------------------------------------------------- motion

struct QuarterCase {
  int camAngle;
  glm::vec3 up, down, left, right;  // unit push of each direction
};

class DirectionForces : public Ball, public ::testing::WithParamInterface<QuarterCase> {};

// Holds one direction at a time for a single step from rest, so the resulting velocity is exactly
// one push. With the camera at 90, Up should give (0.14, 0, 0).
TEST_P(DirectionForces, EachHeldDirectionPushesAlongItsAxis) {
  const QuarterCase c = GetParam();
  load();
  prefs().writeInt(prefkey::CamAngle, c.camAngle);
  t.step();  // the frame step copies the quarter
  struct Press {
    void (BallController::*stay)();
    glm::vec3 axis;
    const char* name;
  };
  for (const Press& p : {Press{&BallController::UpButtonStay, c.up, "up"},
                         Press{&BallController::DownButtonStay, c.down, "down"},
                         Press{&BallController::LeftButtonStay, c.left, "left"},
                         Press{&BallController::RightButtonStay, c.right, "right"}}) {
    // A press does not release every other direction, so flags from the previous round would add
    // their push to this one.
    ball().upButton = ball().downButton = ball().leftButton = ball().rightButton = false;
    body().setVelocity(glm::vec3(0.0f));
    (ball().*p.stay)();
    t.step();
    expectNear(body().velocity(), p.axis * kPush, std::string(p.name) + " at " + std::to_string(c.camAngle));
  }
}

// Up points along (sin a, 0, cos a) and Right along (cos a, 0, -sin a) for the camera angle a, and
// the other two are their opposites. At 45 the push is zero, not a mix of the neighbouring
// quarters.
INSTANTIATE_TEST_SUITE_P(
    Quarters, DirectionForces,
    ::testing::Values(QuarterCase{0, {0, 0, 1}, {0, 0, -1}, {-1, 0, 0}, {1, 0, 0}},
                      QuarterCase{90, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}},
                      QuarterCase{180, {0, 0, -1}, {0, 0, 1}, {1, 0, 0}, {-1, 0, 0}},
                      QuarterCase{270, {-1, 0, 0}, {1, 0, 0}, {0, 0, -1}, {0, 0, 1}},
                      // Between quarter turns nothing pushes.
                      QuarterCase{45, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}),
    [](const auto& info) { return "CamAngle" + std::to_string(info.param.camAngle); });

// The pushes are summed without scaling the diagonal back: 0.14 on each of two axes, a length of
// about 0.198.
TEST_F(Ball, HeldDirectionsAddUp) {
  load();
  ball().UpButtonStay();
  ball().LeftButtonStay();
  t.step();
  expectNear(body().velocity(), glm::vec3(-kPush, 0, kPush), "up and left at quarter 0");
}

struct ButtonCase {
  const char* name;
  std::vector<void (BallController::*)()> calls;
  bool up, down, left, right;
};

// Uses no fixture. The controller stands outside a world here, so the button operations must touch
// nothing but the flags.
class ButtonRules : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(ButtonRules, FlagsAfterPresses) {
  const ButtonCase c = GetParam();
  BallController b;
  for (auto call : c.calls) (b.*call)();
  EXPECT_EQ(b.upButton, c.up);
  EXPECT_EQ(b.downButton, c.down);
  EXPECT_EQ(b.leftButton, c.left);
  EXPECT_EQ(b.rightButton, c.right);
}

using B = BallController;
// The rules are not symmetric, so the order of presses counts. Down then Left leaves only Left,
// while Left then Down leaves both set.
INSTANTIATE_TEST_SUITE_P(
    Presses, ButtonRules,
    ::testing::Values(
        ButtonCase{"LeftReleasesDown", {&B::DownButtonStay, &B::LeftButtonStay}, false, false, true, false},
        ButtonCase{"LeftKeepsUp", {&B::UpButtonStay, &B::LeftButtonStay}, true, false, true, false},
        ButtonCase{"RightReleasesLeft", {&B::LeftButtonStay, &B::RightButtonStay}, false, false, false, true},
        ButtonCase{"RightReleasesDownKeepsUp",
                   {&B::UpButtonStay, &B::DownButtonStay, &B::RightButtonStay}, true, false, false, true},
        ButtonCase{"DownKeepsLeft", {&B::LeftButtonStay, &B::DownButtonStay}, false, true, true, false},
        ButtonCase{"EscapeOfAClearedFlagChangesNothing",
                   {&B::LeftButtonStay, &B::RightButtonStay, &B::LeftButtonEscape}, false, false, false, true},
        ButtonCase{"EscapeReleasesItsOwn",
                   {&B::UpButtonStay, &B::RightButtonStay, &B::UpButtonEscape, &B::RightButtonEscape}, false,
                   false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Each step inside divides the horizontal speed by 1.2 and sets the upward speed to 2, even with
// gravity on. From 6 that gives 5 after one step.
TEST_F(Ball, WindLiftsAndSlowsAnIdleBallFromItsFirstStepInside) {
  SceneOptions o;
  o.gravity = true;
  o.extra.push_back({{"name", "Wind"},
                     {"tag", "Wind"},
                     {"position", {0, 0.5, 40}},
                     {"components",
                      {{{"type", "BoxCollider"}, {"fields", {{"isTrigger", true}, {"size", {20, 20, 20}}}}}}}});
  load(o);
  t.step();  // outside the wind

  // The step that reports the entry already counts as one inside.
  ballTransform().setPosition({0, 0.5f, 40});
  body().setVelocity({6, 0, 0});
  t.step();
  expectNear(body().velocity(), {5, 2, 0}, "one step");
  // Ten steps in all: 1.2 to the tenth is about 6.19, and 6 / 6.19 is about 0.97. The ball drifts
  // well under a unit, so it stays inside the 20-unit box.
  t.step(9);
  expectNear(body().velocity(), {6.0f / std::pow(1.2f, 10.0f), 2, 0}, "ten steps", 1e-3f);
  EXPECT_NEAR(body().velocity().x, 0.97f, 0.005f);

  // A held direction keeps the horizontal speed (and pushes).
  ball().RightButtonStay();
  t.step();  // flyStable follows the flags in the frame step
  body().setVelocity({6, 0, 0});
  t.step();
  // Without the slowing, 6 only gains the push and becomes 6.14, while the lift of 2 still
  // applies.
  expectNear(body().velocity(), {6 + kPush, 2, 0}, "held right");
}

// ---------------------------------------------------------------- pause and keyboard

TEST_F(Ball, PauseStopsTimeAndEscapeOnlyPausesARunningGame) {
  load();
  Ref<SceneObject> menu = ball().pauseMenu;
  Ref<SceneObject> hud = ball().pauseUI;

  ball().PauseButtonPressed();
  EXPECT_TRUE(shown(menu));
  EXPECT_FALSE(shown(hud));
  // The panels change within the call, but the time scale is only expected after a frame. The next
  // step is then a whole frame at scale 0, which must run no physics.
  t.step();
  EXPECT_EQ(t.world.time().timeScale(), 0.0f);
  t.step();
  EXPECT_EQ(t.world.lastFramePhysicsSteps(), 0);

  menu->setActive(false);  // so a wrong Escape would show
  tapKey(Key::Escape);
  EXPECT_FALSE(shown(menu)) << "Escape does nothing while paused";

  ball().ContinueBtn();
  EXPECT_FALSE(shown(menu));
  EXPECT_TRUE(shown(hud));
  t.step();
  EXPECT_EQ(t.world.time().timeScale(), 1.0f);

  tapKey(Key::Escape);
  EXPECT_TRUE(ball().paused);
  EXPECT_TRUE(shown(menu));
  EXPECT_FALSE(shown(hud));
  // Ends the pause first, so that the paused flag checked below can only come from the Escape that
  // follows.
  ball().ResumeBtn_Pressed();

  // Leaving for the next level: Escape opens the menu but the game keeps running.
  ball().NextLevel();
  // Hidden again so that the shown check proves this Escape opened it.
  menu->setActive(false);
  tapKey(Key::Escape);
  EXPECT_TRUE(shown(menu));
  EXPECT_FALSE(ball().paused);
  EXPECT_EQ(t.world.time().timeScale(), 1.0f);
}

TEST_F(Ball, KeyboardDrivesTheFlagsAndTakesScreenshots) {
  load();
  key(InputEventType::KeyDown, Key::W);
  // Opposite directions do not cancel: both flags are set, and either one is enough to clear
  // flyStable.
  key(InputEventType::KeyDown, Key::S);
  t.step();
  EXPECT_TRUE(ball().upButton);
  EXPECT_TRUE(ball().downButton);
  EXPECT_FALSE(ball().flyStable);

  key(InputEventType::KeyDown, Key::A);  // as LeftButtonStay: Down goes, Up stays
  t.step();
  EXPECT_TRUE(ball().upButton);
  EXPECT_FALSE(ball().downButton);
  EXPECT_TRUE(ball().leftButton);

  // A is still held at this point, yet Left goes off. D applies the rule of RightButtonStay, and a
  // key that merely stays down does not set its flag again.
  key(InputEventType::KeyDown, Key::D);
  key(InputEventType::KeyUp, Key::W);
  t.step();
  EXPECT_FALSE(ball().upButton);
  EXPECT_FALSE(ball().leftButton);
  EXPECT_TRUE(ball().rightButton);

  key(InputEventType::KeyUp, Key::D);
  key(InputEventType::KeyUp, Key::A);
  key(InputEventType::KeyUp, Key::S);
  t.step();
  EXPECT_FALSE(ball().rightButton);
  EXPECT_TRUE(ball().flyStable);

  tapKey(Key::P);
  EXPECT_EQ(Device::of(t.world).screenshots(), std::vector<std::string>{"Screenshot.png"});
}

// ---------------------------------------------------------------- start-up and skins

TEST_F(Ball, StartUpBookkeeping) {
  // Everything written up to load() is what an earlier session would have left behind. The three
  // flags start at 1 so that their reset to 0 is visible, and a battery of 3 must be raised to 4.
  prefs().writeInt(prefkey::GameQuality, 1);
  for (auto k : {prefkey::FinishReached, prefkey::healthPopped, prefkey::shieldPopped}) prefs().writeInt(k, 1);
  prefs().writeInt(prefkey::Battery, 3);
  load();

  // The default of -9 is returned when a key is absent, so a missing write cannot pass for a
  // correct value.
  EXPECT_EQ(prefs().readFloat(prefkey::ResXPos, -9), kStart.x);
  EXPECT_EQ(prefs().readFloat(prefkey::ResYPos, -9), kStart.y);
  EXPECT_EQ(prefs().readFloat(prefkey::ResZPos, -9), kStart.z);
  EXPECT_EQ(prefs().readInt(prefkey::Battery), 4);
  EXPECT_EQ(prefs().readString(prefkey::NextLevel), "Level2");
  EXPECT_EQ(prefs().readInt(prefkey::FinishReached, -1), 0);
  EXPECT_EQ(prefs().readInt(prefkey::healthPopped, -1), 0);
  EXPECT_EQ(prefs().readInt(prefkey::shieldPopped, -1), 0);
  EXPECT_EQ(prefs().readInt(prefkey::RewardedAd), 1);
  EXPECT_EQ(QualitySettings::of(t.world).level(), 1);
  EXPECT_EQ(ball().health, 4);
  EXPECT_FALSE(shown(ball().ballBreak));

  // First play shows the banner and marks the level; the next play hides it.
  EXPECT_TRUE(shown(ball().firstTimeLevelName));
  EXPECT_EQ(prefs().readInt(prefkey::ft("Level1")), 1);
  // Retry loads the level again, and by then the mark for "Level1" is set. Two frames let the new
  // scene replace the old one and start.
  ball().Retry();
  t.step(2);
  EXPECT_FALSE(shown(ball().firstTimeLevelName));
}

struct SkinCase {
  int ballMat;
  int selectedBall;
  const char* material;
};

class StartSkin : public Ball, public ::testing::WithParamInterface<SkinCase> {};

TEST_P(StartSkin, ShopBallWinsOverSkinPanel) {
  const SkinCase c = GetParam();
  prefs().writeInt(prefkey::Ball_mat, c.ballMat);
  prefs().writeInt(prefkey::SelectedBall, c.selectedBall);
  load();
  EXPECT_EQ(t.component<MeshRenderer>("Ball").material, c.material);
}

// A selected ball from 1 to 6 picks the matching shop material; with 0 or 9 the skin panel's
// number decides. There 2 is an index into materials, giving "skin2", and 100 gives the default.
INSTANTIATE_TEST_SUITE_P(Keys, StartSkin,
                         ::testing::Values(SkinCase{2, 3, "b3"}, SkinCase{2, 0, "skin2"}, SkinCase{100, 0, "default"},
                                           SkinCase{1, 9, "skin1"}, SkinCase{100, 4, "b4"}));

TEST_F(Ball, SkinButtonsChangeTheSkinAndCloseThePanel) {
  load();
  SkinChange::isOpen = true;
  ball().Skin5();
  EXPECT_EQ(t.component<MeshRenderer>("Ball").material, "b5");
  EXPECT_FALSE(SkinChange::isOpen);
}

TEST_F(Ball, EffectsAudioPlaysItsOneSoundWhicheverOperation) {
  load();
  EffectsAudio& sound = t.component<EffectsAudio>("SndFlat");
  // All seven operations must play the clip of the component's own source. The total of seven
  // played clips rules out a sound from another object.
  for (auto op : {&EffectsAudio::TrapSound, &EffectsAudio::BallCrack, &EffectsAudio::Shields, &EffectsAudio::Lighting,
                  &EffectsAudio::FlatSound, &EffectsAudio::FireSound, &EffectsAudio::LevelSound}) {
    (sound.*op)();
  }
  EXPECT_EQ(mixer().playCount("SndFlat.wav"), 7u);
  EXPECT_EQ(mixer().playedClips().size(), 7u);
}

// ---------------------------------------------------------------- traps and water

struct TrapCase {
  const char* tag;
  const char* effect;
  const char* clip;
  int framesBeforeHit;  // frames after the contact that still show full health
  const char* logLine;
};

// Combines the level fixture with one row of the trap table, so each tag runs in a world of its
// own.
class TrapHit : public Ball, public ::testing::WithParamInterface<TrapCase> {};

TEST_P(TrapHit, PlaysItsEffectAndSoundThenRespawnsAfterItsDelay) {
  const TrapCase c = GetParam();
  load();
  // Set before the contact, because the respawn reads the checkpoint when the delay ends.
  setCheckpoint({1, 0.5f, 4}, 90);
  moveBallAway();
  // Compared as a difference, so vibrations from start-up do not matter.
  const int vibrations = Device::of(t.world).vibrations();

  touch(c.tag);
  EXPECT_EQ(t.component<ParticleEffect>(c.effect).playCount(), 1);
  EXPECT_EQ(mixer().playCount(c.clip), 1u);
  EXPECT_EQ(mixer().playedClips().size(), 1u);
  EXPECT_EQ(Device::of(t.world).vibrations(), vibrations + 1);
  EXPECT_TRUE(t.logs.contains(c.logLine));

  // For a row with 9, health is still 4 after 0.18 s and must be 3 by 0.22 s, which brackets a
  // delay of 0.2 s. Rows with 0 run no frame here and have to be hit within the two that follow.
  t.step(c.framesBeforeHit);
  EXPECT_EQ(ball().health, 4);
  t.step(2);
  EXPECT_EQ(ball().health, 3);
  expectNear(ballTransform().position(), {1, 0.5f, 4}, "at the checkpoint");
  EXPECT_NEAR(t.object("Yaw").transform().eulerAngles().y, 90.0f, 1e-3f);
}

// Eaters and TrapCutting strike without the delay; the other five wait. Several traps share a
// sound, so the effect is what tells them apart.
INSTANTIATE_TEST_SUITE_P(
    Traps, TrapHit,
    ::testing::Values(TrapCase{"Hammer", "FxHammer", "SndFire.wav", 9, "Hammer touched"},
                      TrapCase{"Spear", "FxSpear", "SndTrap.wav", 9, "Spear touched"},
                      TrapCase{"Eaters", "FxEaters", "SndFire.wav", 0, "Eaters touched"},
                      TrapCase{"Axe", "FxAxe", "SndFlat.wav", 9, "Axe touched"},
                      TrapCase{"SawBlade", "FxSaw", "SndTrap.wav", 9, "SawBlade touched"},
                      TrapCase{"TrapCutting", "FxCutting", "SndTrap.wav", 0, "TrapCutting touched"},
                      TrapCase{"Shock", "FxElectric", "SndLightning.wav", 9, "Shock touched"}),
    [](const auto& info) { return std::string(info.param.tag); });

TEST_F(Ball, HammerAtFullHealthPutsTheBallBackStill) {
  load();
  setCheckpoint({1, 0.5f, 4}, 180);
  moveBallAway();
  touch("Hammer");
  // Longer than the 0.22 s by which the slowest trap has struck.
  t.run(0.3f);
  EXPECT_EQ(ball().health, 3);
  expectNear(ballTransform().position(), {1, 0.5f, 4}, "position");
  expectNear(body().velocity(), glm::vec3(0.0f), "velocity");
  EXPECT_FALSE(shown(ball().h4));
  EXPECT_TRUE(shown(ball().h3));
  EXPECT_EQ(ball().respawnCount(), 1);
  EXPECT_EQ(t.component<MeshRenderer>("Ball").getColor("_Color"), glm::vec4(1.0f));

  // Two hits before the first respawn cost a point each.
  touch("Axe");
  touch("Shock");
  t.run(0.3f);
  EXPECT_EQ(ball().health, 1);
}

TEST_F(Ball, TheShieldStopsTrapsButNotWater) {
  load();
  // Set directly rather than bought, so no clock or wallet takes part.
  BallController::shieldON = true;
  touch("SawBlade");
  t.run(0.3f);
  EXPECT_EQ(ball().health, 4);
  EXPECT_EQ(t.component<ParticleEffect>("FxSaw").playCount(), 0);

  // Water takes effect in spite of the shield: the ball and its shield effect turn invisible,
  // while shieldON itself stays set.
  touch("Splash");
  EXPECT_TRUE(BallController::waterDestroy);
  EXPECT_FALSE(shown(ball().shieldEffect));
  EXPECT_TRUE(BallController::shieldON);
  EXPECT_EQ(t.component<MeshRenderer>("Ball").getColor("_Color").a, 0.0f);
}

// The fall and the respawn count physics steps, the speed hold counts game time: both must
// come out the same whether a frame runs half a step, one or two.
class WaterFall : public Ball, public ::testing::WithParamInterface<float> {};

TEST_P(WaterFall, AtTwoHealthRespawns151StepsAfterSinkingAndHoldsTheBallFor1200ms) {
  const float dt = GetParam();
  SceneOptions o;
  o.gravity = true;
  // The top of the floor is at y = 0, so a ball of radius 0.5 rests at the start height of 0.5.
  o.extra.push_back({{"name", "Floor"},
                     {"position", {0, -0.5, 0}},
                     {"components", {{{"type", "BoxCollider"}, {"fields", {{"size", {4, 1, 4}}}}}}}});
  // The water's top is at y = -2.5, below the -1 at which the ball counts as sunk. The ball
  // therefore sinks first and meets the surface afterwards.
  o.extra.push_back({{"name", "Water"},
                     {"tag", "WaterSplash"},
                     {"position", {20, -3, 0}},
                     {"components", {{{"type", "BoxCollider"}, {"fields", {{"size", {10, 1, 10}}}}}}}});
  load(o);
  t.run(0.2f, dt);  // resting on the floor
  ball().health = 2;
  // Opposite directions are held so that their pushes cancel during the fall, and so that the
  // respawn has flags to clear.
  ball().UpButtonStay();
  ball().downButton = true;
  ballTransform().setPosition({20, 0.5f, 0});  // off the course, over the water
  body().setVelocity(glm::vec3(0.0f));

  std::uint64_t sankAt = 0;  // the step that found the ball below -1
  std::uint64_t respawnedAt = 0;
  // A frame may run no physics step, one or two, so the moments are taken from a probe sampled per
  // step. Counting frames would give a different answer for each frame length.
  test::StepProbe& probe = test::StepProbe::add(t.world);
  probe.sample = [&] {
    if (!sankAt && ball().damaged) sankAt = probe.steps();
    if (!respawnedAt && ball().health == 1) respawnedAt = probe.steps();
  };
  // The frame limit keeps a ball that never respawns from hanging the test.
  for (int frame = 0; !respawnedAt && frame < 1000; ++frame) {
    t.step(1, dt);
    if (sankAt && !respawnedAt) {
      ASSERT_LT(ballTransform().position().y, -1.0f);
    }
  }
  ASSERT_NE(sankAt, 0u) << "fell below -1";
  // 151 steps of 0.02 s are 3.02 s, one step past three seconds.
  EXPECT_EQ(respawnedAt - sankAt, 151u);
  EXPECT_EQ(ball().health, 1);
  EXPECT_FALSE(ball().damaged);
  EXPECT_FALSE(BallController::waterDestroy);
  EXPECT_EQ(ball().respawnCount(), 1);
  expectNear(ballTransform().position(), kStart, "back at the respawn point", 0.02f);
  EXPECT_FALSE(ball().upButton || ball().downButton || ball().leftButton || ball().rightButton);
  EXPECT_EQ(t.component<MeshRenderer>("Ball").getColor("_Color").a, 1.0f);

  // The splash rose where the ball met the water, up along the water's normal.
  SceneObject* splash = t.world.find("SplashFx");
  ASSERT_NE(splash, nullptr);
  EXPECT_NEAR(splash->transform().position().x, 20.0f, 0.1f);
  EXPECT_NEAR(splash->transform().position().y, -2.5f, 0.1f);
  expectNear(splash->transform().up(), {0, 1, 0}, "splash up", 1e-3f);

  // No push for 1.2 s of game time after the respawn, then 7 again.
  ball().UpButtonStay();
  // The hold is still on at 1.1 s and over at 1.3 s, which brackets 1.2 s without depending on
  // where the frames of each length fall.
  t.run(1.1f, dt);
  EXPECT_EQ(ball().ballSpeed, 0.0f);
  EXPECT_NEAR(glm::length(body().velocity()), 0.0f, 1e-2f);
  t.run(0.2f, dt);
  EXPECT_EQ(ball().ballSpeed, 7.0f);
  t.run(0.1f, dt);
  EXPECT_GT(body().velocity().z, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(FrameDeltas, WaterFall, ::testing::ValuesIn(test::kFrameDeltas), test::frameDeltaName);

TEST_F(Ball, SpearAtLastHealthEndsInGameOverAndTheSecondOneOffersTheSkip) {
  load();
  // Both rounds share one set of preferences, so the game-over count survives the Retry between
  // them and reaches 2.
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    ball().health = 1;
    ballTransform().setPosition({3, 0.5f, 7});
    const glm::vec3 hitAt = ballTransform().position();
    touch("Spear");
    t.run(0.22f);  // ballDestroy ran: 0 health, the ball stays where it was hit
    ASSERT_EQ(ball().health, 0);
    EXPECT_EQ(ballTransform().position(), hitAt);
    // The count rises although the ball was not moved: it counts runs of ballDestroy. It is 1 in
    // the second round as well, because Retry built a new controller.
    EXPECT_EQ(ball().respawnCount(), 1);

    const std::size_t cracks = mixer().playCount("SndCrack.wav");
    // Taken while the ball is still active, so the checks after its object is hidden go through
    // the same component.
    Ref<BallController> controller = &ball();
    t.step(3);
    EXPECT_EQ(mixer().playCount("SndCrack.wav"), cracks + 3) << "the crack restarts every frame";
    EXPECT_EQ(t.component<MeshRenderer>("Ball").getColor("_Color"), glm::vec4(1, 1, 1, 0));
    expectNear(body().velocity(), glm::vec3(0.0f), "still");
    EXPECT_TRUE(shown(controller->ballBreak));
    EXPECT_FALSE(shown(controller->h1));
    EXPECT_FALSE(shown(controller->gameOver));

    // The panel is still hidden 0.28 s after the hit and has to be up by 0.48 s.
    t.run(0.2f);
    EXPECT_FALSE(controller->object().activeSelf()) << "ballPlayer hidden";
    EXPECT_TRUE(shown(controller->gameOver));
    EXPECT_EQ(prefs().readInt(prefkey::gameoverPan), round);
    EXPECT_EQ(shown(controller->SkipLevel), round == 2);
    const std::size_t finalCracks = mixer().playCount("SndCrack.wav");
    // With the ball's object inactive its frame step no longer runs, so neither the count nor the
    // crack sound may go on.
    t.run(1.0f);
    EXPECT_EQ(prefs().readInt(prefkey::gameoverPan), round) << "one game over per death";
    EXPECT_EQ(mixer().playCount("SndCrack.wav"), finalCracks);

    controller->Retry();
    t.step(2);
  }
}

TEST_F(Ball, DiamondsAddFiveAndShowAtOnce) {
  // The process id keeps test programs running at the same time out of each other's folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zq-ball-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  // A store backed by a real folder, so that the check for unsaved changes has something to
  // report.
  PreferenceStore saved(folder.string());
  t.world.setPrefs(&saved);
  load();
  prefs().writeInt(prefkey::Diamond, 10);
  // A change made straight in the preferences shows on the label after a frame, whereas the pickup
  // below updates it within the call.
  t.step();
  Text& label = t.component<Text>("Score");
  EXPECT_EQ(label.text, "10");

  SceneObject& diamond = t.object("ThingDiamond");
  ball().onTriggerEnter(*diamond.getComponent<Collider>());
  EXPECT_EQ(prefs().readInt(prefkey::Diamond), 15);
  EXPECT_EQ(label.text, "15");
  EXPECT_FALSE(diamond.activeSelf());
  EXPECT_EQ(mixer().playCount("SndDiamond.wav"), 1u);
  EXPECT_FALSE(prefs().hasUnsavedChanges()) << "a pickup is saved at once";
  // The store is a local that dies before the fixture's world, so the world must let go of it
  // first.
  t.world.setPrefs(nullptr);
  std::filesystem::remove_all(folder);
}

// ---------------------------------------------------------------- level end

TEST_F(Ball, TwoWinContactsHalfASecondApartWinOnce) {
  // LevelNum is LevelID + 1, which makes this the newest open level, so the win raises 5 to 6.
  prefs().writeInt(prefkey::LevelID, 4);
  prefs().writeInt(prefkey::LevelNum, 5);
  load();
  // The reference is copied now because the win destroys the object; an empty reference afterwards
  // is the proof.
  Ref<SceneObject> menu = ball().pauseMenu;
  touch("Win");
  EXPECT_TRUE(BallController::reachEnd);
  EXPECT_EQ(mixer().playCount("SndLevel.wav"), 1u);
  t.run(0.5f);
  touch("Win");
  // Late enough for the first contact's win, while the second contact, only 0.72 s old, still has
  // its own on the way.
  t.run(0.72f);  // 1.22 s after the first contact
  EXPECT_TRUE(ball().levelWon());
  EXPECT_FALSE(BallController::reachEnd);
  EXPECT_TRUE(shown(ball().LevelComplete));
  EXPECT_FALSE(shown(ball().pauseUI));
  EXPECT_FALSE(menu) << "the pause menu is destroyed";
  EXPECT_EQ(prefs().readInt(prefkey::LevelNum), 6);
  EXPECT_EQ(prefs().readInt(prefkey::PassedLevels), 1);
  EXPECT_EQ(t.logs.count("Acheivement Unlocked"), 1u);

  // Switched on by hand as a tell-tale: a win processed twice would hide it again and log the
  // unlock a second time.
  ball().pauseUI->setActive(true);
  t.run(0.6f);  // the second LevelWin finds the win processed
  EXPECT_TRUE(shown(ball().pauseUI));
  EXPECT_EQ(t.logs.count("Acheivement Unlocked"), 1u);

  tapKey(Key::Escape);
  EXPECT_FALSE(ball().paused) << "Escape does nothing after the win";

  ball().NextLevel();
  EXPECT_EQ(prefs().readString(prefkey::SceneToLoad), "Level2");
  EXPECT_TRUE(shown(ball().fade));
  EXPECT_TRUE(shown(ball().loadingText));
}

struct WinCase {
  int levelId, levelNum;
  int levelNumAfter, passedAfter;
};

class WinRule : public Ball, public ::testing::WithParamInterface<WinCase> {};

// PassedLevels starts at 7 instead of 0, so the check sees whether one was added and not merely
// whether a value was stored.
TEST_P(WinRule, OnlyTheNewestOpenLevelOpensTheNext) {
  const WinCase c = GetParam();
  prefs().writeInt(prefkey::LevelID, c.levelId);
  prefs().writeInt(prefkey::LevelNum, c.levelNum);
  prefs().writeInt(prefkey::PassedLevels, 7);
  load();
  touch("Win");
  t.run(1.3f);
  EXPECT_TRUE(ball().levelWon());
  EXPECT_EQ(prefs().readInt(prefkey::LevelNum), c.levelNumAfter);
  EXPECT_EQ(prefs().readInt(prefkey::PassedLevels), c.passedAfter);
}

// Only LevelNum = LevelID + 1 counts: 2 and 3 give 4 and 8. Replaying the older level 1, or having
// 3 and 3, leaves both numbers alone.
INSTANTIATE_TEST_SUITE_P(Progress, WinRule,
                         ::testing::Values(WinCase{2, 3, 4, 8}, WinCase{1, 3, 3, 7}, WinCase{3, 3, 3, 7}));

TEST_F(Ball, NextLevelOpensTheLoaderSceneAfter1250ms) {
  t.world.scenes().addSceneText("StartNewScene", R"({"objects": []})");
  load();
  ball().NextLevel();
  t.run(1.2f);
  EXPECT_EQ(t.world.scenes().currentName(), "Level1");
  t.run(0.1f);
  EXPECT_EQ(t.world.scenes().currentName(), "StartNewScene");
}

// ---------------------------------------------------------------- the course reset window

class ResetWindow : public Ball, public ::testing::WithParamInterface<float> {};

TEST_P(ResetWindow, IsOpenForNineteenStepsAfterStartAndEachRespawn) {
  const float dt = GetParam();
  // Loads without the fixture's load(), which would run a frame before the probe is in place and
  // lose the first entries of the window.
  t.load(levelScene({}), "Level1");
  std::vector<int> window;  // "ResetObject" after each physics step
  test::StepProbe::add(t.world).sample = [&] { window.push_back(prefs().readInt(prefkey::ResetObject, -1)); };
  for (int round = 0; round < 2; ++round) {
    // Marks where this round begins. A long frame can add two entries at once and overshoot 25, so
    // fixed offsets into the list would drift.
    const std::size_t from = window.size();
    while (window.size() < from + 25) t.step(1, dt);
    for (std::size_t step = 1; step <= 25; ++step) {
      EXPECT_EQ(window[from + step - 1], step <= 19 ? 1 : 0) << "round " << round << " step " << step;
    }
    // Called directly to start a respawn at a known step. From 4 health even the second call
    // leaves 2, so no game over interferes.
    ball().ballDestroy();
  }
}

INSTANTIATE_TEST_SUITE_P(FrameDeltas, ResetWindow, ::testing::ValuesIn(test::kFrameDeltas), test::frameDeltaName);

// ---------------------------------------------------------------- optional references

TEST_F(Ball, ASceneWithoutItsOptionalPartsStillPlays) {
  SceneOptions o;
  // With every reference empty, each call below has to skip its missing panel, sound, effect or
  // popup on its own.
  o.full = false;
  o.gravity = true;
  load(o);
  ball().PauseButtonPressed();
  ball().ResumeBtn_Pressed();
  ball().Skin1();
  ball().popUpBattery();
  ball().MainMenu();
  ball().onTriggerEnter(*t.object("ThingDiamond").getComponent<Collider>());
  touch("Hammer");
  touch("WaterSplash");
  touch("Win");
  // Long enough for the trap's delay, the three-second water wait and the win to run out one over
  // the other.
  t.run(5.0f);  // falls off: no floor
  EXPECT_TRUE(ball().levelWon());
  ball().NextLevel();
  // Setting 0 health directly sends the frame step into the game-over path, again without its
  // panels.
  ball().health = 0;
  t.run(0.5f);
  EXPECT_EQ(prefs().readInt(prefkey::gameoverPan), 1);
  EXPECT_EQ(t.logs.count(LogLevel::Error), 0u) << t.logs.text();
}

// ---------------------------------------------------------------- shield and health refill

// A level with the popups the ball opens, the level scene's advert component and the second
// advert back-end.
class PaidHelps : public Ball {
 protected:
  void loadWithPopups(const std::string& name = "Level1", bool online = true, bool handler = true,
                      bool popupService = true) {
    // Content and network state are set before the scene loads. The two flags leave out one advert
    // or popup object, so that a test can see how the offer copes without it.
    setup.loadContent(ZQ_CONTENT_DIR);
    Device::of(t.world).setNetworkReachable(online);
    SceneOptions o;
    o.extra.push_back({{"name", "Popups"},
                       {"components",
                        {{{"type", "Canvas"}},
                         {{"type", "PopupKit"},
                          {"fields", {{"popups", {"popups/RewardInitPopUp", "popups/Health", "popups/RefillHealth"}}}}}}}});
    if (popupService) o.extra.push_back({{"name", "PopupService"}, {"components", {{{"type", "PopUpScript"}}}}});
    o.extra.push_back({{"name", "Ads"}, {"components", {{{"type", "AdCallRefScene2"}}}}});
    if (handler) o.extra.push_back({{"name", "Handler"}, {"components", {{{"type", "AdsHandler"}}}}});
    load(o, name);
  }
  // A popup is built on first request, so one that was never asked for does not exist yet and
  // counts as 0.
  int shows(const std::string& popup) {
    SceneObject* o = t.world.find(popup);
    return o ? o->getComponent<Popup>()->showCount() : 0;
  }
  /// A fall into water, respawned at the next physics step.
  void waterFall() {
    // Contact sets the water state. The two writes then stand in for the sinking and the
    // three-second wait, so the next step respawns the ball at once.
    touch("WaterSplash");
    ball().damaged = true;
    ball().damagedTime = 3.0f;
    t.step();
  }
  bool buttonLive() { return t.component<Button>("ShieldButton").interactable; }
};

TEST_F(PaidHelps, AWaterFallToOneHealthOnlineOffersTheRefillOnceInAnEarlyLevel) {
  loadWithPopups();
  ball().health = 2;
  waterFall();
  EXPECT_EQ(ball().health, 1);
  EXPECT_EQ(shows("RewardInitPopUp"), 1);
  EXPECT_EQ(prefs().readInt(prefkey::healthPopped), 1);
  // The advert component must hold the very popup that was opened.
  EXPECT_EQ(AdCallRefScene2::instance->rewardInit.get(), t.world.find("RewardInitPopUp")->getComponent<Popup>());

  // From 1 health this fall leads to 0, where neither the popup nor countBattery may go up again.
  waterFall();
  EXPECT_EQ(ball().health, 0);
  EXPECT_EQ(shows("RewardInitPopUp"), 1) << "no offer at 0 health";
  EXPECT_EQ(ball().countBattery, 1);
}

TEST_F(PaidHelps, ATrapHitToOneHealthOffersTheRefillThroughTheScenesPopupService) {
  loadWithPopups();
  ball().health = 2;
  touch("Spear");
  t.run(0.3f);
  EXPECT_EQ(ball().health, 1);
  EXPECT_EQ(shows("RewardInitPopUp"), 1);
  EXPECT_EQ(ball().countBattery, 1);
}

struct MissingService {
  const char* name;
  bool handler, popupService;
  const char* warning;
};

class RefillOfferWithout : public PaidHelps, public ::testing::WithParamInterface<MissingService> {};

// Takes the ball to 1 health by a trap, as in the test above, but with one service absent. The hit
// must still count, and the missing part is named in a single warning.
TEST_P(RefillOfferWithout, WarnsAndOpensNothing) {
  const MissingService& c = GetParam();
  loadWithPopups("Level1", true, c.handler, c.popupService);
  ball().health = 2;
  touch("Spear");
  t.run(0.3f);
  EXPECT_EQ(ball().health, 1);
  EXPECT_EQ(shows("RewardInitPopUp") + shows("Health"), 0);
  EXPECT_EQ(t.logs.count(c.warning), 1u) << t.logs.text();
}

INSTANTIATE_TEST_SUITE_P(Scene, RefillOfferWithout,
                         ::testing::Values(MissingService{"AdsHandler", false, true, "no AdsHandler"},
                                           MissingService{"PopUpScript", true, false, "no PopUpScript"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PaidHelps, ABatteryRewardAtOneHealthGivesThreeAndTheIconsFollowNextFrame) {
  loadWithPopups();
  ball().health = 1;
  // Runs a frame at 1 health first, so the icons start from one heart before the reward arrives.
  t.step();
  // Written after loading because start-up raises the stored battery to 4. The reward sets health
  // to this number, hence 3.
  prefs().writeInt(prefkey::Battery, 3);
  AdCallRefScene2::batteryLife = AdCallRefScene2::batteryLife2 = true;
  t.step();
  EXPECT_EQ(ball().health, 3);
  EXPECT_FALSE(AdCallRefScene2::batteryLife || AdCallRefScene2::batteryLife2);
  // In the frame of the reward only the second icon has caught up; the third follows one frame
  // later.
  EXPECT_TRUE(shown(ball().h2));
  EXPECT_FALSE(shown(ball().h3));
  t.step();
  EXPECT_TRUE(shown(ball().h1) && shown(ball().h2) && shown(ball().h3));
  EXPECT_FALSE(shown(ball().h4));
}

TEST_F(PaidHelps, ARewardAboveOneHealthWaitsAndInALaterLevelGivesFour) {
  loadWithPopups();
  prefs().writeInt(prefkey::Battery, 3);
  AdCallRefScene2::batteryLife2 = true;
  ball().health = 2;
  // At 2 health the reward is neither used nor dropped: the flag stays set until health falls to
  // 1.
  t.step(5);
  EXPECT_EQ(ball().health, 2);
  EXPECT_TRUE(AdCallRefScene2::batteryLife2);

  // The flag is static, so the waiting reward survives the change of level and is paid out there.
  loadWithPopups("Level2");
  ball().health = 1;
  t.step();
  EXPECT_EQ(ball().health, 4) << "the new level stored 4 in \"Battery\"";
  EXPECT_FALSE(AdCallRefScene2::batteryLife2);
}

TEST_F(PaidHelps, AShieldForTwentyDiamondsStopsTrapsForSixSecondsAndIsNotBoughtTwice) {
  loadWithPopups();
  prefs().writeInt(prefkey::Diamond, 25);
  ball().Shield();
  EXPECT_EQ(prefs().readInt(prefkey::Diamond), 5);
  EXPECT_EQ(t.component<Text>("Score").text, "5");
  EXPECT_TRUE(BallController::shieldON);
  EXPECT_TRUE(shown(ball().shieldEffect));
  EXPECT_FALSE(buttonLive());
  EXPECT_EQ(mixer().playCount("SndShield.wav"), 1u);

  // 0.1 s before the shield ends. The wallet is then filled to 45, enough for a second one, so a
  // refusal cannot be for lack of diamonds.
  t.run(5.9f);
  prefs().writeInt(prefkey::Diamond, 45);
  const float clock = BallController::shieldTime;
  ball().Shield();
  EXPECT_EQ(prefs().readInt(prefkey::Diamond), 45) << "a running shield costs nothing more";
  EXPECT_EQ(BallController::shieldTime, clock) << "and is not extended";
  // The shield is asked at the moment of contact. It runs out before a 0.2 s trap delay would end,
  // yet health stays at 4.
  touch("SawBlade");
  t.run(0.3f);
  EXPECT_EQ(ball().health, 4);
  EXPECT_FALSE(BallController::shieldON) << "down after 6 s";
  EXPECT_FALSE(shown(ball().shieldEffect));
  EXPECT_TRUE(buttonLive());
  EXPECT_EQ(BallController::shieldTime, BallController::kShieldClock);

  touch("SawBlade");
  t.run(0.3f);
  EXPECT_EQ(ball().health, 3);
}

TEST_F(PaidHelps, ShortOfDiamondsOnlineTwentyOffersThenTheButtonFollowsTheWallet) {
  loadWithPopups();
  prefs().writeInt(prefkey::Diamond, 10);
  // 10 diamonds are short of the price of 20, so each press makes an offer instead. The twentieth
  // is the last one and clears Shieldbool.
  for (int press = 1; press <= 19; ++press) ball().Shield();
  EXPECT_TRUE(ball().Shieldbool);
  EXPECT_EQ(shows("RefillHealth"), 19);
  ball().Shield();
  EXPECT_FALSE(ball().Shieldbool);
  EXPECT_EQ(ball().countDiamond, 20);
  ball().Shield();
  EXPECT_EQ(shows("RefillHealth"), 20) << "no 21st offer";

  // Once the offers are used up the button follows the wallet. It comes alive at 2 diamonds, well
  // below the price of a shield.
  for (const auto& [diamonds, live] : std::vector<std::pair<int, bool>>{{1, false}, {2, true}, {0, false}, {10, true}}) {
    prefs().writeInt(prefkey::Diamond, diamonds);
    t.step();
    EXPECT_EQ(buttonLive(), live) << diamonds;
  }
  // A shield bought now leaves the button to the wallet while it runs.
  prefs().writeInt(prefkey::Diamond, 30);
  ball().Shield();
  t.step();
  EXPECT_TRUE(BallController::shieldON);
  EXPECT_TRUE(buttonLive());
}

TEST_F(PaidHelps, OfflineNeitherOfferIsMade) {
  loadWithPopups("Level1", false);
  ball().health = 2;
  waterFall();
  EXPECT_EQ(ball().health, 1);
  prefs().writeInt(prefkey::Diamond, 10);
  ball().Shield();
  EXPECT_TRUE(t.logs.contains(" No Internet Connection"));
  EXPECT_EQ(shows("RewardInitPopUp") + shows("RefillHealth"), 0);
  // An attempt without a connection must not use up one of the limited offers.
  EXPECT_EQ(ball().countBattery + ball().countDiamond, 0);
  EXPECT_EQ(prefs().readInt(prefkey::Diamond), 10);
}

}  // namespace
}  // namespace zq
