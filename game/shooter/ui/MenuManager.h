// The shooter's menu: LoadScene loads `levelName` in the background behind the loading bar,
// counting the shown percentage up at 3 a second while the engine builds the scene and at 100
// a second once it is built and waiting; at 100 the "complete" text shows and the scene comes
// in on the frame `openLoadedSceneKey` is pressed. A name that is not in the build is logged
// once by the scene manager and the menu stays as it is.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Key.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zq {
class AsyncSceneLoad;
}

namespace zq::Strikeframe::UI {

class MenuManager : public Component {
 public:
  /// Speeds (percent a second) of the shown progress while building and once built.
  static constexpr float kBuildingRate = 3.0f;
  static constexpr float kBuiltRate = 100.0f;

  Ref<SceneObject> loadingBar;  // shown when loading starts
  Ref<Image> loadingFill;       // optional: a Filled image that follows the shown percentage
  Ref<Text> loadingText;        // shows compliteLoadingText at 100
  Ref<Text> progress;           // "37%" while loading, empty at 100
  std::string compliteLoadingText;
  Key openLoadedSceneKey = Key::None;
  Ref<SceneObject> sceneList;
  Ref<SceneObject> sceneTemplate;
  std::vector<std::string> exceptions;
  std::string levelName;
  float loadingSceneProgress = 0.0f;  // percent shown

  void SetLevelName(const std::string& name) { levelName = name; }
  /// Starts loading `levelName`.
  void LoadScene();
  float GetLoadingProgress() const { return loadingSceneProgress; }
  void QuitGame();
  /// Does nothing: the menu's scene list is laid out in the scene.
  void GenerateSceneList(const std::vector<std::string>& exceptionScenes);

  static void describe(Describer<MenuManager>& d);

 private:
  Routine loading(AsyncSceneLoad& load);
  void showProgress();

  RoutineId loading_;
};

}  // namespace zq::Strikeframe::UI
