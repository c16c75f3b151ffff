/*
 * Passes menu button presses on to the scene manager and the device.
 */
#include "game/flow/MainMenu.h"

#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/scene/SceneManager.h"
#include "game/flow/Show.h"

namespace zq {

void MainMenu::LoadLevel(const std::string& sceneName) {
  // Shown before the load is requested, so the cover is in place when the scene change begins.
  show(Loading);
  world().scenes().loadScene(sceneName);
}

void MainMenu::Exit() { Device::of(world()).quit(); }

void MainMenu::describe(Describer<MainMenu>& d) {
  d.field("Loading", &MainMenu::Loading).operation("LoadLevel", &MainMenu::LoadLevel).operation("Exit", &MainMenu::Exit);
}

}  // namespace zq
