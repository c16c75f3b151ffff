/*
 * Shows a static score, and keeps the scene's label reference when no "Score" text is found.
 */
#include "game/shooter/levels/ScoreScript.h"

#include "engine/core/World.h"

namespace zq::Strikeframe {

int ScoreScript::scoreValue = 0;

void ScoreScript::awake() {
  if (SceneObject* holder = world().find("Score")) {
    if (Text* label = holder->getComponentInChildren<Text>()) score = label;
  }
}

}  // namespace zq::Strikeframe
