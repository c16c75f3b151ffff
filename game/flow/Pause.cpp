#include "game/flow/Pause.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/flow/GameManager.h"

namespace zq {

Ref<Pause> Pause::instance;

void Pause::awake() {
  if (!instance) {
    instance = this;
  } else {
    world().destroy(object());
  }
}

void Pause::Resume_Btn() {
  // A diagnostic, not a failure: written at warning level so a resumed game counts no error.
  Log::warning("Resume Button");
  paused = false;
}

void Pause::Home_Return() {
  world().time().setTimeScale(1.0f);
  if (GameManager* manager = GameManager::Ginstance.get()) manager->Pause1 = false;
}

void Pause::describe(Describer<Pause>& d) {
  d.field("paused", &Pause::paused)
      .operation("Resume_Btn", &Pause::Resume_Btn)
      .operation("Home_Return", &Pause::Home_Return)
      .operation("Resume", &Pause::Resume)
      .operation("Paused", &Pause::Paused)
      .operation("Update", &Pause::Update);
}

}  // namespace zq
