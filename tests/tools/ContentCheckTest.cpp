/*
 * Runs checkContent() on small content folders written to disk and compares the report with the
 * mistakes planted in them. The fixture gives each test a fresh temporary folder; the test writes
 * build.json and the other files it needs, calls checkContent() once, then looks at problems,
 * warnings, counts or the summary line. Component and asset types live in process-wide registries,
 * so they have to be registered before the check runs. Some tests accept the problems in whatever
 * order they come, while others compare a whole list and so fix the order of the report too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/core/TypeRegistry.h"
#include "game/RegisterComponents.h"
#include "tools/content_check/ContentCheck.h"

namespace zq {
namespace {

namespace fs = std::filesystem;

// A small component for the JSON in these tests, registered as "Thing". It has a float, an int, an
// object reference and an event list, so one type can provoke number, range, reference and binding
// errors. Hit() does nothing, because the checker needs just its name.
struct CheckedThing : Component {
  float speed = 0.0f;
  int hits = 0;
  Ref<SceneObject> target;
  EventList onHit;
  void Hit() {}

  // The names given here are the ones the JSON and the expected "Thing.speed" style field texts
  // use. "colour" and "Smash" must stay undescribed, since ReportsEveryProblemAtOnce relies on
  // both being unknown.
  static void describe(Describer<CheckedThing>& d) {
    d.field("speed", &CheckedThing::speed)
        .field("hits", &CheckedThing::hits)
        .field("target", &CheckedThing::target)
        .field("onHit", &CheckedThing::onHit)
        .operation("Hit", &CheckedThing::Hit);
  }
};

// A scratch content folder, removed at the end.
class ContentCheck : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite. The registry is global, so the types stay
  // registered for the tests that follow, and "Thing" must not clash with a name the game
  // registers.
  static void SetUpTestSuite() {
    registerAllComponents();
    ComponentRegistry::global().add<CheckedThing>("Thing");
  }

  void SetUp() override {
    // mkdtemp overwrites the six X characters in place with a unique suffix, so it needs a
    // writable buffer. Afterwards the same string holds the real folder name, which becomes dir_.
    std::string pattern = (fs::path(::testing::TempDir()) / "zq_content_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    // Only these two folders exist for every test. One that writes to sounds, input, curves or
    // another folder has to create it first.
    fs::create_directories(dir_ / "scenes");
    fs::create_directories(dir_ / "templates");
  }
  void TearDown() override {
    // The error_code overload reports a failed removal through ec instead of throwing, so cleanup
    // cannot turn a finished test into an error.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // The stream is a temporary, so it is flushed and closed at the end of the statement and the
  // text is on disk before checkContent() reads it. The parent folder must exist already, as
  // ofstream creates none. Binary mode keeps the bytes of the PNG headers unchanged.
  void write(const std::string& relative, const std::string& text) {
    std::ofstream(dir_ / relative, std::ios::binary | std::ios::trunc) << text;
  }
  // Gives the full path as the report prints it, for comparing with LoadError::file.
  std::string path(const std::string& relative) const { return (dir_ / relative).string(); }

  struct Expected {
    std::string file, objectPath, field, message;  // the message holds this text
  };
  /// The report has every expected problem and no other.
  static void expectExactly(const ContentReport& report, const std::vector<Expected>& expected) {
    // The joined report goes into each failure message, so one failed run shows everything that
    // was found.
    std::string all;
    for (const LoadError& e : report.problems) all += e.text() + "\n";
    for (const Expected& x : expected) {
      EXPECT_TRUE(std::any_of(report.problems.begin(), report.problems.end(), [&](const LoadError& e) {
        // File, object path and field must match exactly, while the message needs only to contain
        // the given text. An empty expected message therefore accepts any wording.
        return e.file == x.file && e.objectPath == x.objectPath && e.field == x.field &&
               e.message.find(x.message) != std::string::npos;
      })) << "missing: " << x.file << " " << x.objectPath << " " << x.field << " " << x.message << "\n" << all;
    }
    // Once each expected entry has been found, an equal count rules out extra problems. This holds
    // as long as no two entries can match the same problem, so keep the entries distinct.
    EXPECT_EQ(report.problems.size(), expected.size()) << all;
  }

  fs::path dir_;
};

TEST_F(ContentCheck, CleanContentWithASharedTemplatePasses) {
  write("build.json", R"({"scenes": ["Level"], "first": "Level"})");
  write("templates/Crate.json", R"({"name": "Crate", "object": {"name": "Crate",
      "components": [{"type": "Thing", "fields": {"speed": 2}}]}})");
  // Object "c" gets its Thing from the shared template and overrides speed. The reference and the
  // binding in "A" both point at "c", so the check has to find the component on an object built
  // from a template.
  write("scenes/Level.json", R"({"objects": [
      {"id": "a", "name": "A", "components": [{"type": "Thing", "fields": {"target": {"ref": "c"},
          "onHit": [{"target": "c", "component": "Thing", "operation": "Hit"}]}}]},
      {"id": "c", "template": "Crate", "set": {"Thing": {"speed": 3}}}]})");

  const ContentReport report = checkContent(dir_.string());
  for (const LoadError& e : report.problems) ADD_FAILURE() << e.text();
  EXPECT_TRUE(report.ok());
  EXPECT_TRUE(report.warnings.empty());
  // The summary has no warnings part when there are none; compare the ", 1 warnings" ending in
  // ReportsEveryProblemAtOnce. The nouns keep their plural even for one.
  EXPECT_EQ(report.summary(), "content check: 1 scenes, 1 templates, 0 problems");
}

TEST_F(ContentCheck, InputConfigurationsAndPlayerSoundsAreChecked) {
  fs::create_directories(dir_ / "input");
  fs::create_directories(dir_ / "sounds");
  write("sounds/jump.wav", "RIFF");
  write("build.json", R"({"scenes": ["Range"], "first": "Range"})");
  // Complete but for "Reload"; a second file names a key that does not exist.
  std::string axes;
  // These 18 control names are complete except for "Reload". Dropping another one would change the
  // "lacks the controls" message expected below.
  for (const char* name : {"Horizontal", "Vertical", "Mouse X", "Mouse Y", "Fire", "Jump", "Run", "Sight", "Crouch",
                           "TiltLeft", "TiltRight", "Action_1", "Action_2", "DropWeapon", "LeftTrigger",
                           "RightTrigger", "DPADHorizontal", "DPADVertical"}) {
    // Puts a comma before each entry but the first, which keeps the list valid JSON.
    axes += std::string(axes.empty() ? "" : ",") + R"({"name": ")" + name + R"(", "type": "RemoteAxis"})";
  }
  write("input/Keys.json", R"({"axes": [)" + axes + "]}");
  write("input/Broken.json", R"({"axes": [{"name": "Fire", "type": "Button", "positive": "Mouse9"}]})");
  // Four kinds of name are used: "Keys" has a file but lacks a control, "Gone" and "Pad" have no
  // file, "jump.wav" exists, and "thud" and "creak" do not. The camera reference and the
  // CharacterController keep the player from adding problems that the count below does not allow
  // for.
  write("scenes/Range.json", R"({"objects": [
      {"name": "Input", "components": [
        {"type": "InputManager", "fields": {"inputConfigurations": ["Keys", "Gone"]}},
        {"type": "InputAdapter", "fields": {"keyboardConfiguration": "Keys", "windowsJoystickConfiguration": "Keys",
            "osxJoystickConfiguration": "Keys", "linuxJoystickConfiguration": "Pad"}}]},
      {"name": "Player", "components": [{"type": "CharacterController"}, {"type": "FPController", "fields": {
          "m_Camera": {"ref": "cam"}, "m_JumpSound": "jump.wav", "m_LandSound": "thud",
          "surfaceList": [{"SurfaceName": "Wood", "FootStepsSound": ["creak"]}]}}],
       "children": [{"id": "cam", "name": "Camera", "components": [{"type": "Camera"}]}]}]})");

  const ContentReport report = checkContent(dir_.string());
  std::string all;
  for (const LoadError& e : report.problems) all += e.text() + "\n";
  // Six fragments stand for eight problems: one for Broken.json, one for "Gone", three for the
  // adapter fields that name "Keys", one for "Pad" and two for the sounds.
  const char* expected[] = {
      "input/Broken.json: axes[0] 'Fire': field 'positive': no key named 'Mouse9'",
      "object 'Input': field 'InputManager.inputConfigurations': input configuration 'Gone' has no file",
      "field 'InputAdapter.keyboardConfiguration': input configuration 'Keys' lacks the controls 'Reload'",
      "field 'InputAdapter.linuxJoystickConfiguration': input configuration 'Pad' has no file",
      "object 'Player': field 'FPController.m_LandSound': sound 'thud' has no file",
      "field 'FPController.surfaceList 'Wood'': sound 'creak' has no file",
  };
  for (const char* e : expected) EXPECT_NE(all.find(e), std::string::npos) << e << "\nin:\n" << all;
  // The search is case-sensitive, so the control "Jump" and the field m_JumpSound would not match
  // it.
  EXPECT_EQ(all.find("jump"), std::string::npos) << "a sound with a file is fine";
  EXPECT_EQ(report.problems.size(), 8u) << all;  // the three adapter fields naming "Keys" each lack "Reload"
}

TEST_F(ContentCheck, ReportsEveryProblemAtOnce) {
  write("build.json", R"({"scenes": ["Level", "Missing"], "first": "Level"})");
  // Five mistakes in one scene: an unknown component, an unknown field, a reference to a missing
  // id, text where a number belongs, and an unknown operation on a child. Each must be reported
  // although others come before it, even within the same object.
  write("scenes/Level.json", R"({"objects": [
      {"id": "p", "name": "Player", "components": [{"type": "Ghost"},
          {"type": "Thing", "fields": {"colour": [1, 0, 0]}}]},
      {"name": "Door", "components": [{"type": "Thing", "fields": {"target": {"ref": "nowhere"}, "speed": "fast"}}],
       "children": [{"name": "Handle", "components": [{"type": "Thing", "fields": {
          "onHit": [{"target": "p", "component": "Thing", "operation": "Smash"}]}}]}]}]})");
  // A scene file absent from the build list gives a warning, whereas "Missing", listed without a
  // file, is a problem.
  write("scenes/Orphan.json", R"({"objects": []})");
  write("templates/Crate.json", R"({"name": "Crate", "object": {"name": "Crate",
      "components": [{"type": "Thing", "fields": {"speed": true}}]}})");
  // The file name differs from Crate.json but the "name" inside is the same, and that name is what
  // has to be unique. The problem is expected on this second file.
  write("templates/Crate2.json", R"({"name": "Crate", "object": {"name": "Crate"}})");

  const ContentReport report = checkContent(dir_.string());

  struct Expected {
    std::string file, objectPath, field, message;
  };
  // The object path joins names from the root with slashes, as in "Door/Handle". It is empty when
  // the problem belongs to a file as a whole, as for the missing scene and the repeated template
  // name.
  const Expected expected[] = {
      {path("scenes/Level.json"), "Player", "Ghost", "unknown component type 'Ghost'"},
      {path("scenes/Level.json"), "Player", "Thing.colour", "unknown field"},
      {path("scenes/Level.json"), "Door", "Thing.target", "no object with id 'nowhere'"},
      {path("scenes/Level.json"), "Door", "Thing.speed", "expected a number"},
      {path("scenes/Level.json"), "Door/Handle", "Thing.onHit", "Thing has no operation 'Smash'"},
      {path("scenes/Missing.json"), "", "", "does not exist"},
      {path("templates/Crate.json"), "Crate", "Thing.speed", "expected a number"},
      {path("templates/Crate2.json"), "", "name", "also used by"},
  };
  for (const Expected& x : expected) {
    const bool found = std::any_of(report.problems.begin(), report.problems.end(), [&](const LoadError& e) {
      return e.file == x.file && e.objectPath == x.objectPath && e.field == x.field &&
             e.message.find(x.message) != std::string::npos;
    });
    EXPECT_TRUE(found) << "missing: " << x.file << " " << x.objectPath << " " << x.field << " " << x.message;
  }
  std::string all;
  for (const LoadError& e : report.problems) all += e.text() + "\n";
  // With all eight entries found, the equal count shows that nothing else was reported, such as a
  // second problem for the "Ghost" component.
  EXPECT_EQ(report.problems.size(), std::size(expected)) << all;
  EXPECT_FALSE(report.ok());
  // Stops the test here if there is no warning, because the next line reads element 0.
  ASSERT_EQ(report.warnings.size(), 1u);
  EXPECT_NE(report.warnings[0].find("'Orphan' is not in the build list"), std::string::npos);
  EXPECT_EQ(report.summary(), "content check: 2 scenes, 2 templates, 8 problems, 1 warnings");
}

// Economy data the loader takes but the game cannot use: in a scene and in a template alike.
TEST_F(ContentCheck, BadPricesWaitsRangesAndSkinEntriesAreProblems) {
  write("build.json", R"({"scenes": ["Hub"]})");
  // Each object but "Good" breaks a rule. A wait of 0 fails just as -1 does, and a minimum of 2
  // above a maximum of 1 is a reversed range. "Skin" breaks two rules, with a negative price and
  // no BuyAmount child, while "Good" shows that a positive price with all three children passes.
  write("scenes/Hub.json", R"({"objects": [
      {"name": "Wheel", "components": [{"type": "FortuneWheelManager", "fields": {"TurnCost": -5, "MstoWait": 0}}]},
      {"name": "Energy", "components": [{"type": "EnergyTimer", "fields": {"msToWait": -1}}]},
      {"name": "Coins", "components": [{"type": "CoinAnimation", "fields": {"minAnimDuration": 2, "maxAnimDuration": 1}}]},
      {"name": "Skin", "components": [{"type": "Customize_Ball", "fields": {"BuyAmount": -100}}],
       "children": [{"name": "Lock"}, {"name": "Icon"}]},
      {"name": "Good", "components": [{"type": "Customize_Ball", "fields": {"BuyAmount": 100}}],
       "children": [{"name": "Lock"}, {"name": "Icon"}, {"name": "BuyAmount"}]}]})");
  // The component sets no fields at all, so this covers a required value left at its default.
  write("templates/Page.json", R"({"name": "Page", "object": {"name": "Page",
      "components": [{"type": "shopmanager"}]}})");

  const ContentReport report = checkContent(dir_.string());
  std::vector<std::string> found;
  for (const LoadError& e : report.problems) found.push_back(e.objectPath + " " + e.field + ": " + e.message);
  // Comparing whole vectors fixes the order as well: the shared template comes before the scene,
  // and scene objects follow in file order. The missing child is reported against the component
  // alone, with no field after its name.
  EXPECT_EQ(found, (std::vector<std::string>{
                       "Page shopmanager.ballName: no key to record the purchase in",
                       "Wheel FortuneWheelManager.TurnCost: a negative price (-5)",
                       "Wheel FortuneWheelManager.MstoWait: a wait of 0.000000, not above 0",
                       "Energy EnergyTimer.msToWait: a wait of -1.000000, not above 0",
                       "Coins CoinAnimation.minAnimDuration: the flight time runs from 2.000000 down to 1.000000 s",
                       "Skin Customize_Ball.BuyAmount: a negative price (-100)",
                       "Skin Customize_Ball: the skin entry has no child named BuyAmount",
                   }));
}

// A clip without a file would play as silence; every place a clip can be named is covered:
// scene objects, the scene's own templates and shared templates.
TEST_F(ContentCheck, SoundsWithoutAFileAreProblems) {
  fs::create_directories(dir_ / "sounds");
  // A few bytes are enough, as the test is about whether a file exists and not whether it can be
  // played.
  write("sounds/bell.wav", "RIFF");
  write("sounds/rain.ogg", "OggS");
  write("build.json", R"({"scenes": ["Level"]})");
  // Clips may be named with or without an extension. "bell.wav" is found as written and "rain" is
  // found as rain.ogg, while "wind" has neither a .wav nor an .ogg file. "Quiet" names no clip,
  // which is allowed.
  write("scenes/Level.json", R"({
      "templates": [{"name": "Puff", "object": {"name": "Puff",
          "components": [{"type": "AudioSource", "fields": {"clip": "puff.wav"}}]}}],
      "objects": [
      {"name": "Tower", "components": [{"type": "AudioSource", "fields": {"clip": "bell.wav"}}],
       "children": [{"name": "Roof", "components": [{"type": "AudioSource", "fields": {"clip": "rain"}},
                                                   {"type": "AudioSource", "fields": {"clip": "wind"}}]}]},
      {"name": "Quiet", "components": [{"type": "AudioSource"}]}]})");
  write("templates/Pickup.json", R"({"name": "Pickup", "object": {"name": "Pickup",
      "components": [{"type": "AudioSource", "fields": {"clip": "gem.wav"}}]}})");

  const ContentReport report = checkContent(dir_.string());
  std::vector<std::string> found;
  for (const LoadError& e : report.problems) found.push_back(e.text());
  const std::string sounds = path("sounds") + "/";
  // The expected order is shared templates, then the scene's objects, then the scene's own
  // templates, so "Puff" comes last although it stands first in the file. A name without an
  // extension is reported with both candidates, one with an extension just as itself.
  EXPECT_EQ(found, (std::vector<std::string>{
                       path("templates/Pickup.json") + ": object 'Pickup': field 'AudioSource.clip': sound 'gem.wav' has no file " +
                           sounds + "gem.wav",
                       path("scenes/Level.json") + ": object 'Tower/Roof': field 'AudioSource.clip': sound 'wind' has no file " +
                           sounds + "wind.wav (or .ogg)",
                       path("scenes/Level.json") + ": object 'Puff': field 'AudioSource.clip': sound 'puff.wav' has no file " +
                           sounds + "puff.wav",
                   }));
}

TEST_F(ContentCheck, UnreadableBuildListIsAProblem) {
  // "scenes" is a string where a list is expected. The one problem names that field, and no scene
  // is counted.
  write("build.json", R"({"scenes": "Level"})");
  const ContentReport report = checkContent(dir_.string());
  ASSERT_EQ(report.problems.size(), 1u);
  EXPECT_EQ(report.problems[0].file, path("build.json"));
  EXPECT_EQ(report.problems[0].field, "scenes");
  EXPECT_EQ(report.scenes, 0);
}

// Numbers a field cannot hold used to wrap around or overflow a float, and a deeply nested
// file overflowed the stack; each is now one problem like any other.
TEST_F(ContentCheck, OutOfRangeNumbersAndDeepNestingAreProblemsNotCrashes) {
  // 200,000 opening brackets and as many closing ones: well-formed JSON whose depth is the only
  // thing wrong with it.
  const std::string deep = std::string(200000, '[') + std::string(200000, ']');
  write("build.json", R"({"scenes": ["Numbers", "Deep"]})");
  // The values sit just past the limits: 4294967296 is 2^32 and would wrap to 0 in 32 bits,
  // 2147483648 is one above the largest int and -2147483649 one below the smallest. 1e39 and
  // -1e300 exceed a float, whose limit is about 3.4e38. In "C" the hits value -2147483648 is the
  // smallest int and must be accepted, so only its speed is expected below.
  write("scenes/Numbers.json", R"({"objects": [
      {"name": "A", "layer": 4294967296, "components": [{"type": "Thing", "fields": {"hits": 2147483648}}]},
      {"name": "B", "position": [0, 1e39, 0], "components": [{"type": "Thing", "fields": {"hits": -2147483649}}]},
      {"name": "C", "components": [{"type": "Thing", "fields": {"speed": -1e300, "hits": -2147483648}}]}]})");
  // The nesting is inside a component field here and is the template's whole object in the next
  // file. Both are expected as a single problem with no object path or field.
  write("scenes/Deep.json", R"({"objects": [{"name": "A", "components": [{"type": "Thing", "fields": {"hits": )" +
                                deep + "}}]}]}");
  write("templates/Deep.json", R"({"name": "Deep", "object": )" + deep + "}");

  const ContentReport report = checkContent(dir_.string());
  // The messages are left empty, so the test pins where each problem is reported and how many
  // there are, not the wording.
  expectExactly(report, {
      {path("scenes/Numbers.json"), "A", "layer", ""},
      {path("scenes/Numbers.json"), "A", "Thing.hits", ""},
      {path("scenes/Numbers.json"), "B", "position", ""},
      {path("scenes/Numbers.json"), "B", "Thing.hits", ""},
      {path("scenes/Numbers.json"), "C", "Thing.speed", ""},
      {path("scenes/Deep.json"), "", "", ""},
      {path("templates/Deep.json"), "", "", ""},
  });
}

TEST_F(ContentCheck, AnimationAndCurveFilesAndTheNamesScenesGiveThem) {
  fs::create_directories(dir_ / "animations");
  fs::create_directories(dir_ / "curves");
  write("build.json", R"({"scenes": ["Level"]})");
  // The file is valid JSON, but its transition leads to "Opened" and the only state is "Closed".
  // That is reported once for the file; objects that name "Gate" are not blamed for it.
  write("animations/Gate.json", R"({"parameters": {"Open": "trigger"}, "states": [{"name": "Closed"}],
      "transitions": [{"from": "Closed", "to": "Opened", "conditions": [{"trigger": "Open"}]}]})");
  write("animations/Broken.json", R"({"states": [)");
  write("curves/Fade.json", "[[0, 1], [1, 0]]");
  // A key is a pair, as in Fade.json, and this one has a single number.
  write("curves/Bad.json", "[[0]]");
  // The template's own controller "Gate" exists, but the instance "Back" sets it to "Gone", so the
  // value after the override is what counts. "Inline" writes its curve as a list of keys in the
  // field itself and needs no file.
  write("scenes/Level.json", R"({
      "templates": [{"name": "Door", "object": {"name": "Door", "components": [
        {"type": "Animator", "fields": {"controller": "Gate"}}]}}],
      "objects": [
        {"name": "Gate", "components": [{"type": "Animator", "fields": {"controller": "Gate"}}]},
        {"name": "Lost", "components": [{"type": "Animator", "fields": {"controller": "Nope"}}]},
        {"template": "Door", "name": "Back", "set": {"Animator": {"controller": "Gone"}}},
        {"name": "Sky", "children": [{"name": "Blast", "components": [{"type": "Nuclear_bomb", "fields": {
          "LightPower_curve": "Fade", "LightRadius_curve": "Missing"}}]}]},
        {"name": "Inline", "components": [{"type": "Nuclear_bomb", "fields": {"LightPower_curve": [[0, 2]]}}]}]})");

  const ContentReport report = checkContent(dir_.string());
  expectExactly(report, {
      {path("animations/Gate.json"), "", "", "transition 0: to: no state 'Opened'"},
      {path("animations/Broken.json"), "", "", "not valid JSON"},
      {path("curves/Bad.json"), "", "", "key 0"},
      {path("scenes/Level.json"), "Lost", "Animator.controller", "no animation file 'Nope' (animations/Nope.json)"},
      {path("scenes/Level.json"), "Back", "Animator.controller", "no animation file 'Gone'"},
      {path("scenes/Level.json"), "Sky/Blast", "Nuclear_bomb.LightRadius_curve", "no curve file 'Missing' (curves/Missing.json)"},
  });
  // Files with problems are counted too: Gate and Broken make 2 animations, Fade and Bad 2 curves.
  // The template inside the scene is not, as templates are counted from the shared folder.
  EXPECT_EQ(report.summary(), "content check: 1 scenes, 0 templates, 2 animations, 2 curves, 6 problems");
}

// An asset with an identifying field. Marking "id" with .id() is what makes the checker require a
// value and reject the same value in two files. kAssetType is the text that "type" holds in the
// JSON.
struct CheckedAmmo : Asset {
  static constexpr std::string_view kAssetType = "CheckedAmmo";
  std::string id;
  int damage = 0;
  static void describe(AssetDescriber<CheckedAmmo>& d) {
    d.field("id", &CheckedAmmo::id).id().field("damage", &CheckedAmmo::damage);
  }
};

// An asset that refers to another asset, so names given inside asset files are covered as well. It
// also serves as the wrong type where a CheckedAmmo is wanted.
struct CheckedGunData : Asset {
  static constexpr std::string_view kAssetType = "CheckedGunData";
  AssetRef<CheckedAmmo> ammo;
  static void describe(AssetDescriber<CheckedGunData>& d) { d.field("ammo", &CheckedGunData::ammo); }
};

// Brings an asset reference into scenes and templates, the other places where such a name can
// appear.
struct CheckedGun : Component {
  AssetRef<CheckedAmmo> ammo;
  static void describe(Describer<CheckedGun>& d) { d.field("ammo", &CheckedGun::ammo); }
};

// Data assets load only when a field asks for them, so the checker reads each file and every
// name a scene, a template or another asset gives them.
TEST_F(ContentCheck, AssetFilesDuplicateIdsAndNamesThatLoadNothing) {
  // Registered here because no other test uses these types. It has to happen before checkContent()
  // reads the files that name them.
  AssetRegistry::global().add<CheckedAmmo>();
  AssetRegistry::global().add<CheckedGunData>();
  ComponentRegistry::global().add<CheckedGun>("CheckedGun");
  fs::create_directories(dir_ / "assets/ammo");
  write("build.json", R"({"scenes": ["Level"]})");
  write("assets/ammo/Light.json", R"({"type": "CheckedAmmo", "fields": {"id": "a1", "damage": 5}})");
  // Shares the id "a1" with Light.json. The pair gives one problem, placed on Light.json and
  // naming this file.
  write("assets/ammo/Heavy.json", R"({"type": "CheckedAmmo", "fields": {"id": "a1", "damage": 9}})");
  // Has a wrong damage value and no id either, yet only the value is expected, whereas
  // Nameless.json reads correctly and is reported for its missing id.
  write("assets/ammo/Odd.json", R"({"type": "CheckedAmmo", "fields": {"damage": "x"}})");
  write("assets/ammo/Nameless.json", R"({"type": "CheckedAmmo", "fields": {"damage": 1}})");
  // An asset's name is its path under assets without ".json", hence "ammo/Light". This file is
  // correct; the mistake is in Drop.json, which uses it as ammunition.
  write("assets/Pistol.json", R"({"type": "CheckedGunData", "fields": {"ammo": "ammo/Light"}})");
  write("assets/Rifle.json", R"({"type": "CheckedGunData", "fields": {"ammo": "ammo/Medium"}})");
  write("templates/Drop.json", R"({"name": "Drop", "object": {"name": "Drop",
      "components": [{"type": "CheckedGun", "fields": {"ammo": "Pistol"}}]}})");
  write("scenes/Level.json", R"({"objects": [
      {"name": "Good", "components": [{"type": "CheckedGun", "fields": {"ammo": "ammo/Light"}}]},
      {"name": "Lost", "components": [{"type": "CheckedGun", "fields": {"ammo": "ammo/Lost"}}]}]})");

  const ContentReport report = checkContent(dir_.string());
  expectExactly(report, {
      {path("assets/ammo/Light.json"), "", "CheckedAmmo.id", "id \"a1\" is also used by " + path("assets/ammo/Heavy.json")},
      {path("assets/ammo/Odd.json"), "", "", "CheckedAmmo.damage: "},
      {path("assets/ammo/Nameless.json"), "", "CheckedAmmo.id", "the id is not set"},
      {path("assets/Rifle.json"), "", "CheckedGunData.ammo", "no asset 'ammo/Medium' (assets/ammo/Medium.json)"},
      {path("templates/Drop.json"), "Drop", "CheckedGun.ammo", "asset 'Pistol' is a CheckedGunData, not a CheckedAmmo"},
      {path("scenes/Level.json"), "Lost", "CheckedGun.ammo", "no asset 'ammo/Lost'"},
  });
  EXPECT_EQ(report.summary(), "content check: 1 scenes, 1 templates, 6 assets, 6 problems");
}

}  // namespace
}  // namespace zq

namespace zq {
namespace {

// A popup template in a subfolder is checked; a PopupCall that names no component or no
// operation is a problem, though the loader cannot see it.
TEST_F(ContentCheck, PopupCallsMustNameARealOperation) {
  fs::create_directories(dir_ / "templates" / "popups");
  write("build.json", R"({"scenes": ["Level"]})");
  write("scenes/Level.json", R"({"objects": [{"name": "Ok", "components": [
      {"type": "PopupCall", "fields": {"component": "Thing", "operation": "Hit"}}]}]})");
  // The template's name includes its subfolder, but object paths start at the object's own name,
  // giving "Note/Typo" below. "Typo" names a real component with a misspelt operation, and
  // "Nobody" a component that does not exist.
  write("templates/popups/Note.json", R"({"name": "popups/Note", "object": {"name": "Note", "children": [
      {"name": "Typo", "components": [{"type": "PopupCall", "fields": {"component": "Thing", "operation": "Hitt"}}]},
      {"name": "Nobody", "components": [{"type": "PopupCall", "fields": {"component": "Ghost", "operation": "Hit"}}]}]}})");
  const ContentReport report = checkContent(dir_.string());
  std::string all;
  for (const LoadError& e : report.problems) all += e.text() + "\n";
  // Two problems in all means that the unknown component does not also produce a complaint about
  // its operation. Stopping here on another count keeps the indexing below in range.
  ASSERT_EQ(report.problems.size(), 2u) << all;
  EXPECT_EQ(report.problems[0].field, "PopupCall.operation");
  EXPECT_EQ(report.problems[0].objectPath, "Note/Typo");
  EXPECT_EQ(report.problems[1].message, "unknown component type 'Ghost'");
  EXPECT_EQ(report.templates, 1);
}

TEST_F(ContentCheck, ResolutionListsColourLookupsAndQualityLevelsAreChecked) {
  fs::create_directories(dir_ / "luts");
  // The length 24 is given because the header contains zero bytes, at which a plain C string would
  // end. It covers the 8-byte signature, the chunk length and type, and the width and height, so
  // no pixel data is needed.
  write("luts/strip.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\0\0\0\0\x10", 24));  // 256 x 16
  write("luts/square.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x10\0\0\0\x10", 24));  // 16 x 16
  write("luts/text.png", "not an image");
  write("quality.json", R"({"levels": [{"shadowMapSize": 512}]})");
  write("build.json", R"({"scenes": ["Level"]})");
  // "Screen" makes two mistakes in one pair of lists: 3 widths against 2 heights, and a width of 0
  // at index 1. For the lookups, 256 x 16 is 16 tiles of 16 x 16 and passes, while 16 x 16 is a
  // single such tile and fails.
  write("scenes/Level.json", R"({"objects": [
      {"name": "Screen", "components": [{"type": "Settings", "fields": {
          "resolutionListWidth": [1280, 0, 800], "resolutionListHeight": [720, 1080]}}]},
      {"name": "Good", "components": [{"type": "ColorGrading", "fields": {"lookup": "strip.png"}}]},
      {"name": "Square", "components": [{"type": "ColorGrading", "fields": {"lookup": "square.png"}}]},
      {"name": "Text", "components": [{"type": "ColorGrading", "fields": {"lookup": "text.png"}}]},
      {"name": "Gone", "components": [{"type": "ColorGrading", "fields": {"lookup": "gone.png"}}]}]})");
  const ContentReport report = checkContent(dir_.string());
  std::vector<std::string> found;
  for (const LoadError& e : report.problems) found.push_back(e.text());
  const std::string scene = path("scenes/Level.json");
  const std::string luts = path("luts") + "/";
  // The order is part of the test: quality.json comes before the scenes, and the differing list
  // lengths come before the bad entry. "Good" must not appear.
  EXPECT_EQ(found, (std::vector<std::string>{
                       path("quality.json") + ": field 'levels': level 0 has no name",
                       scene + ": object 'Screen': field 'Settings.resolutionListHeight': 3 widths but 2 heights",
                       scene + ": object 'Screen': field 'Settings.resolutionListWidth': entry 1 is 0 pixels",
                       scene + ": object 'Square': field 'ColorGrading.lookup': lookup 'square.png' is 16 x 16 pixels, not N tiles of N x N in a row: " + luts + "square.png",
                       scene + ": object 'Text': field 'ColorGrading.lookup': lookup 'text.png' is not a PNG file: " + luts + "text.png",
                       scene + ": object 'Gone': field 'ColorGrading.lookup': lookup 'gone.png' has no file " + luts + "gone.png",
                   }));
}

}  // namespace
}  // namespace zq
