/*
 * Drives the shop scene as a whole, while the ball pages handle their own buying and selecting. On
 * start it picks a page from the stored selection, and each frame it refreshes the wallet label
 * and checks the back key. Leaving stores the target scene and starts the fade, which physicsStep
 * then advances until the scene loads.
 */
#include "game/economy/shopScript.h"

#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/economy/Labels.h"
#include "game/economy/SceneFade.h"
#include "game/economy/ShopSound.h"
#include "game/flow/PrefKeys.h"
#include "game/flow/SceneNames.h"
#include "game/flow/Show.h"

namespace zq {

void shopScript::start() {
  const int selected = world().prefs().readInt(prefkey::SelectedBall);
  const Ref<SceneObject>* pages[] = {&ball1UI, &ball2UI, &ball3UI, &ball4UI};
  const Ref<SceneObject>* balls[] = {&ball1, &ball2, &ball3, &ball4};
  // Ball 3 gives index 2, while 0 and 1 both give index 0.
  int page = selected <= 1 ? 0 : selected - 1;  // 0 is the default ball, shown on page 1
  // Must run before the arrays are indexed: a stored 7 would give index 6, past their four
  // entries.
  if (selected < 0 || selected > 4) {
    Log::warning("shopScript: \"SelectedBall\" is {}, not 0-4; showing ball 1", selected);
    page = 0;
  }
  // Only shows the chosen page; the others are not hidden here and keep the state the scene gave
  // them.
  show(*pages[page]);
  show(*balls[page]);
}

void shopScript::update() {
  if (const InputState* input = world().service<InputState>(); input && input->keyDown(Key::Escape)) GoBack();
  SceneObject* holder = diamondText.get();
  // Read again each frame, so a purchase made on a ball page appears without any signal between
  // the components.
  Labels::showNumber(holder ? holder->getComponent<Text>() : nullptr, world().prefs().readInt(prefkey::TotalDiamond),
                     " ");
}

void shopScript::physicsStep() { SceneFade::step(*this, startCounting, a); }

void shopScript::GoBack() {
  // Stored before the fade begins, because SceneFade::step reads this key when the count ends.
  world().prefs().writeString(prefkey::SceneToLoad, scene::LevelSelector);
  SceneFade::begin(fade.get(), startCounting, a);
  playSoundOn(&object());
}

void shopScript::OKPressedInMessage() { hide(lessDiamondmessage); }

void shopScript::describe(Describer<shopScript>& d) {
  d.field("ball1UI", &shopScript::ball1UI)
      .field("ball2UI", &shopScript::ball2UI)
      .field("ball3UI", &shopScript::ball3UI)
      .field("ball4UI", &shopScript::ball4UI)
      .field("ball1", &shopScript::ball1)
      .field("ball2", &shopScript::ball2)
      .field("ball3", &shopScript::ball3)
      .field("ball4", &shopScript::ball4)
      .field("lessDiamondmessage", &shopScript::lessDiamondmessage)
      .field("diamondText", &shopScript::diamondText)
      .field("startCounting", &shopScript::startCounting)
      .field("a", &shopScript::a)
      .field("fade", &shopScript::fade)
      .operation("GoBack", &shopScript::GoBack)
      .operation("OKPressedInMessage", &shopScript::OKPressedInMessage);
}

}  // namespace zq
