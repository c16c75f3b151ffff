/*
 * Loads a scene in the background behind a filling bar and holds back the switch until a key is
 * pressed. LoadScene starts the load with activation blocked and hands it to the loading routine,
 * which steps a percentage of the menu's own each frame; the load's real progress only picks the
 * rate. The key counts once the load has reached 0.9 and that percentage has reached 100.
 * showProgress draws the percentage as fill and text.
 */
#include "game/shooter/ui/MenuManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyField.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zq::Strikeframe::UI {
namespace {

// From 95 towards 100 a step of 2 gives 97 and a step of 8 gives 100. Returning the target itself
// lets the caller's test for 100 succeed exactly.
float moveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + std::copysign(maxDelta, target - current);
}

void setText(Text* label, std::string_view words) {
  if (label && std::string_view(label->text) != words) label->text.assign(words.data(), words.size());
}

}  // namespace

void MenuManager::LoadScene() {
  // The scene manager logs a name it refuses; the menu just stays.
  AsyncSceneLoad* load = world().scenes().loadSceneAsync(levelName);
  if (!load) return;
  // Blocked before any frame passes, so the scene does not open on its own ahead of the key press.
  load->allowSceneActivation = false;
  if (SceneObject* bar = loadingBar.get()) bar->setActive(true);
  // A second press starts over on the new load; the first one is no longer stepped.
  if (loading_) stopRoutine(loading_);
  loading_ = startRoutine(loading(*load));
}

Routine MenuManager::loading(AsyncSceneLoad& load) {
  // The load lives as long as the scene manager, which outlives this menu.
  while (!load.isDone()) {
    // Draws the value of the previous step, so the full bar appears one frame after the percentage
    // gets to 100.
    showProgress();
    const float dt = world().time().deltaTime();
    // Both branches head for 100, so the bar may be full while the load is still below 0.9; the
    // prompt and the key wait for the second branch.
    if (load.progress() < 0.9f) {
      loadingSceneProgress = moveTowards(loadingSceneProgress, 100.0f, kBuildingRate * dt);
    } else {
      loadingSceneProgress = moveTowards(loadingSceneProgress, 100.0f, kBuiltRate * dt);
      if (loadingSceneProgress >= 100.0f) {
        setText(loadingText.get(), compliteLoadingText);
        const InputState* input = world().service<InputState>();
        // The key is asked for only from here, so presses made while the bar was filling do not
        // count. The loop then goes on until the load reports that it is done.
        if (input && input->keyDown(openLoadedSceneKey)) load.allowSceneActivation = true;
      }
    }
    co_await nextFrame();
  }
}

void MenuManager::showProgress() {
  if (Image* fill = loadingFill.get()) fill->setFillAmount(loadingSceneProgress / 100.0f);
  if (loadingSceneProgress >= 100.0f) {
    setText(progress.get(), "");
    return;
  }
  // Whole percents, rounded down, so "100" never shows before the end.
  char digits[16];
  // The cast cuts 99.9 to 99. The size returned is the length the whole text needs, not what was
  // written, so the next line caps it at the room given.
  const auto written = fmt::format_to_n(digits, sizeof(digits) - 1, "{}%", static_cast<int>(loadingSceneProgress));
  setText(progress.get(), std::string_view(digits, std::min(written.size, sizeof(digits) - 1)));
}

void MenuManager::QuitGame() { Device::of(world()).quit(); }

void MenuManager::GenerateSceneList(const std::vector<std::string>&) {}

void MenuManager::describe(Describer<MenuManager>& d) {
  d.field("loadingBar", &MenuManager::loadingBar)
      .field("loadingFill", &MenuManager::loadingFill)
      .field("loadingText", &MenuManager::loadingText)
      .field("progress", &MenuManager::progress)
      .field("compliteLoadingText", &MenuManager::compliteLoadingText)
      .field("openLoadedSceneKey", &MenuManager::openLoadedSceneKey)
      .field("sceneList", &MenuManager::sceneList)
      .field("sceneTemplate", &MenuManager::sceneTemplate)
      .field("exceptions", &MenuManager::exceptions)
      .field("levelName", &MenuManager::levelName)
      .field("loadingSceneProgress", &MenuManager::loadingSceneProgress)
      .operation("SetLevelName", &MenuManager::SetLevelName)
      .operation("LoadScene", &MenuManager::LoadScene)
      .operation("QuitGame", &MenuManager::QuitGame);
}

}  // namespace zq::Strikeframe::UI
