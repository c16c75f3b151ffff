/*
 * Gathers the skin panel's buttons and starting position once, then each frame offers a
 * developer-only diamond top-up. Without developer mode update() does nothing.
 */
#include "game/economy/Customize_UI.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/ui/Button.h"
#include "game/DeveloperMode.h"
#include "game/economy/Wallet.h"
#include "game/flow/PrefKeys.h"

namespace zq {

void Customize_UI::start() {
  std::vector<Button*> found;
  object().getComponentsInChildren<Button>(found, true);
  // The raw pointers are stored as Refs, and assign() replaces earlier contents, so a second
  // start() would not duplicate entries.
  buttons.assign(found.begin(), found.end());
  Location = transform().position();
}

void Customize_UI::update() {
  if (!DeveloperMode::enabled(world())) return;
  const InputState* input = world().service<InputState>();
  // The input service may be absent, hence the null test before the key is read.
  if (input && input->key(Key::E)) Wallet::add(world().prefs(), prefkey::Diamond, kDeveloperTopUp);
}

void Customize_UI::describe(Describer<Customize_UI>& d) {
  d.field("percentThreshold", &Customize_UI::percentThreshold)
      .field("easing", &Customize_UI::easing)
      .field("MaxMoves", &Customize_UI::MaxMoves)
      .field("currentMove", &Customize_UI::currentMove);
}

}  // namespace zq
