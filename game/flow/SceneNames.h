// The scene names and build indices the code opens. Course levels are named in the scenes
// (the ball's next level, the level buttons), not here.
#pragma once

#include <string_view>

namespace zq::scene {

inline constexpr std::string_view StartMenu = "StartMenu";
inline constexpr std::string_view LoadAScene = "LoadAScene";
inline constexpr std::string_view LoadTutorial = "LoadTutorial";
inline constexpr std::string_view EndTutorial = "EndTutorial";
inline constexpr std::string_view LevelSelector = "LevelSelector";
inline constexpr std::string_view Settings = "Settings";
inline constexpr std::string_view StartNewScene = "StartNewScene";
/// The level list's home menu; also build index 0.
inline constexpr std::string_view Garage = "Garage";
/// The play scene that shows the level "LevelID" names; also build index 1.
inline constexpr std::string_view Day_Car = "Day_Car";
inline constexpr int kHomeMenuIndex = 0;
inline constexpr int kPlaySceneIndex = 1;

}  // namespace zq::scene
