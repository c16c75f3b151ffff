/*
 * Resolves a key name once at start, then turns each press of that key into a click on the button
 * of the same object.
 */
#include "game/flow/NextScene.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"

namespace zq {

void NextScene::start() {
  key_ = keyFromName(Input);
  // An unknown name leaves key_ empty: update then returns at once, but the cursor setup below
  // still runs.
  if (!key_) Log::warning("NextScene on '{}': no key named '{}'", object().path(), Input);
  if (InputState* input = world().service<InputState>()) {
    input->setCursorLockMode(LockCursor ? CursorLockMode::Locked : CursorLockMode::None);
    input->setCursorVisible(!LockCursor);
  }
}

void NextScene::update() {
  const InputState* input = world().service<InputState>();
  if (!key_ || !input || !input->keyDown(*key_)) return;
  // The button is looked up at each press, and an object without one ignores the key.
  if (const Button* button = object().getComponent<Button>()) button->onClick.invoke();
}

void NextScene::describe(Describer<NextScene>& d) {
  d.field("Input", &NextScene::Input).field("LockCursor", &NextScene::LockCursor);
}

}  // namespace zq
