// Every scene-flow, level-selection, tutorial and on-screen control component, and every advert
// and online-service component, is at work in a scene of the shipped build (or in a popup or
// advert template those scenes show), so none of them is left without the content that shows it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace zq {
namespace {

// Walks the whole JSON tree, so components of nested children are found as well as those of
// top-level objects. Whatever string sits under a "type" key is collected, without a check that it
// names a component.
void collectTypes(const nlohmann::json& j, std::set<std::string>& types) {
  if (j.is_object()) {
    // A "type" entry holding something other than a string is not collected, but the loop below
    // still descends into it.
    if (auto t = j.find("type"); t != j.end() && t->is_string()) types.insert(t->get<std::string>());
    for (const auto& [key, value] : j.items()) collectTypes(value, types);
  } else if (j.is_array()) {
    for (const auto& value : j) collectTypes(value, types);
  }
}

// Starts from the build list, so a scene file that lies in the folder without being listed adds
// nothing. A missing or malformed file makes the parse throw, which fails the calling test instead
// of passing for an empty scene.
std::set<std::string> typesInBuildScenes() {
  std::ifstream buildFile(std::string(ZQ_CONTENT_DIR) + "/build.json");
  const nlohmann::json build = nlohmann::json::parse(buildFile);
  std::set<std::string> used;
  for (const auto& scene : build["scenes"]) {
    std::ifstream file(std::string(ZQ_CONTENT_DIR) + "/scenes/" + scene.get<std::string>() + ".json");
    collectTypes(nlohmann::json::parse(file), used);
  }
  return used;
}

TEST(ShippedFlowComponents, EachAppearsInABuildScene) {
  const std::set<std::string> used = typesInBuildScenes();
  for (const char* type :
       {"introScript", "firstTimeGraphics", "startMenu", "loadAScene", "loadNext", "timoOutChangeScene",
        "timeOutChangeSceneWithoutLoad", "startPLevelAfterTime", "escapeToLoadScene", "MainMenu", "ExitManager",
        "Pause", "PlayerPrefReset", "MenuCamera", "Level_Controller", "SceneScript", "DumpScript", "NextScene",
        "GameManager", "LevelSelect", "LevelLoader", "LevelProgression", "ChapterActive", "destroyLockedBtn",
        "LevelSelector", "level_lock_unlock", "Statistics", "LevelManager", "tutorial", "tutorialText",
        "SwipeDetector", "VirtualJoystick", "VJForAngle", "VJForAngleY", "JStickAngle", "Player", "BallJoystick",
        "destroyJoystick", "InvertControls", "invertControlSetting", "inputChoice", "rememberChoice",
        "Settings", "SettingsLoader", "SetVolume", "SetVolAtStart", "soundLevel", "SoundManager", "SunShafts",
        "ColorGrading", "Bloom"}) {
    // An EXPECT lets the loop go on after a miss, so one run names each missing type.
    EXPECT_TRUE(used.count(type)) << type << " is in no scene of the build";
  }
}

TEST(ShippedServicesComponents, EachAppearsInABuildSceneOrATemplateItShows) {
  // Kept non-const, unlike in the test above, because the template files add their types to the
  // same set.
  std::set<std::string> used = typesInBuildScenes();
  for (const char* folder : {"popups", "ads"}) {
    // Looks only at the direct entries of each folder and parses each one, so a file there that is
    // not JSON would throw and fail the test.
    for (const auto& entry : std::filesystem::directory_iterator(std::string(ZQ_CONTENT_DIR) + "/templates/" + folder)) {
      std::ifstream file(entry.path());
      collectTypes(nlohmann::json::parse(file), used);
    }
  }
  for (const char* type :
       {"MediationAdManager", "AdsHandler", "AdCallRefScene2", "AdsManager2", "AdsRef", "RemoteConfigLoader",
        "PopupKit", "Popup", "PopupCall", "PopUpScript", "RateScript", "RateGame", "TermsAndServicesPopup",
        "PushMessaging", "SendAnalyticsForButtons", "SendAnalyticsForScreens", "SoundManager"}) {
    EXPECT_TRUE(used.count(type)) << type << " is in no scene of the build";
  }
}

}  // namespace
}  // namespace zq
