/*
 * Polls the back key on every update and reopens the previous scene, or `fallback` when the scene
 * manager's previous name is empty.
 */
#include "game/flow/ReturnScene.h"

#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/scene/SceneManager.h"

namespace zq {

void ReturnScene::update() {
  const InputState* input = world().service<InputState>();
  if (input && input->keyDown(Key::Escape)) GoBack();
}

void ReturnScene::GoBack() {
  const std::string& previous = world().scenes().previousName();
  world().scenes().loadScene(previous.empty() ? fallback : previous);
}

}  // namespace zq
