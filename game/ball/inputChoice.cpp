/*
 * Settles a stored control choice at start, then lets one button flip it. The preference is the
 * only state: onGui reads it afresh on each call, so after a press the next call offers the
 * opposite switch. Escape is polled separately in update.
 */
#include "game/ball/inputChoice.h"

#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/ImmediateGui.h"
#include "game/flow/PrefKeys.h"
#include "game/flow/SceneNames.h"

namespace zq {

namespace {
constexpr int kButtonSet = 1;
constexpr int kJoystickSet = 2;
}  // namespace

void inputChoice::start() {
  PreferenceStore& prefs = world().prefs();
  // A stored 0 has to be replaced, because onGui draws its button for the values 1 and 2 only.
  if (prefs.readInt(prefkey::InputOpt) == 0) prefs.writeInt(prefkey::InputOpt, kJoystickSet);
}

void inputChoice::update() {
  const InputState* input = world().service<InputState>();
  if (!input || !input->keyDown(Key::Escape)) return;
  // The destination is stored before the load, so it is in place when the loader scene starts.
  world().prefs().writeString(prefkey::SceneToLoad, scene::StartMenu);
  world().scenes().loadScene(scene::LoadAScene);
}

void inputChoice::onGui() {
  ImmediateGui* gui = ImmediateGui::of(world());
  if (!gui) return;
  gui->box({0.1f, 0.1f, 0.8f, 0.8f}, "Change the control as per your convenient", &settingSkin.box);
  const GuiRect button{0.2f, 0.5f, 0.6f, 0.2f};
  PreferenceStore& prefs = world().prefs();
  const int choice = prefs.readInt(prefkey::InputOpt);
  if (choice == kButtonSet) {
    if (gui->button(button, "Switch controls to Joystick mode", &settingSkin.button)) {
      prefs.writeInt(prefkey::InputOpt, kJoystickSet);
    }
  } else if (choice == kJoystickSet) {
    if (gui->button(button, "Switch controls to GUI Buttons mode", &settingSkin.button)) {
      prefs.writeInt(prefkey::InputOpt, kButtonSet);
    }
  }
}

}  // namespace zq
