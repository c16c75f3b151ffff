/*
 * Moves a screen control to its alternative place once, at start, if the preference equals its on
 * value. The anchored position is replaced, not offset, so xPos and yPos are complete coordinates.
 */
#include "game/ball/InvertControls.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/PrefKeys.h"

namespace zq {

void InvertControls::start() {
  if (world().prefs().readInt(prefkey::InvertTheControls) != prefkey::InvertTheControlsOn) return;
  if (RectTransform* rect = object().getComponent<RectTransform>()) {
    rect->anchoredPosition = glm::vec2(xPos, yPos);
  } else {
    Log::warning("InvertControls on '{}': no RectTransform to move", object().path());
  }
}

}  // namespace zq
