/*
 * Opens one fixed scene, set in the scene file, from the back key or a button. Both ways go
 * through LoadNewScene, so a change there affects them alike; ReturnScene instead goes by the
 * previous scene.
 */
#include "game/flow/escapeToLoadScene.h"

#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/scene/SceneManager.h"

namespace zq {

void escapeToLoadScene::update() {
  const InputState* input = world().service<InputState>();
  if (input && input->keyDown(Key::Escape)) LoadNewScene();
}

void escapeToLoadScene::LoadNewScene() { world().scenes().loadScene(levelToLoad); }

void escapeToLoadScene::describe(Describer<escapeToLoadScene>& d) {
  d.field("levelToLoad", &escapeToLoadScene::levelToLoad).operation("LoadNewScene", &escapeToLoadScene::LoadNewScene);
}

}  // namespace zq
