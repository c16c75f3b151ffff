/*
 * Runs one endless routine that alternates dark and lit phases and draws each wait anew, with show
 * and thunder as its steps.
 */
#include "game/course/Lightning.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace zq {

float Lightning::between(float a, float b) { return world().random().range(a, b); }

void Lightning::show(bool shown) {
  if (SceneObject* flash = lightning.get()) flash->setActive(shown);
}

void Lightning::thunder() {
  if (Thunder.empty()) {
    if (!warned_) Log::warning("Lightning on '{}': no Thunder clips; it flashes without sound", object().path());
    warned_ = true;
    return;
  }
  // The index is valid only if the integer range leaves out its upper bound: three clips need 0, 1
  // or 2.
  const std::string& clip = Thunder[static_cast<std::size_t>(world().random().range(0, static_cast<int>(Thunder.size())))];
  if (AudioSource* source = object().getComponent<AudioSource>()) source->playOneShot(clip);
}

Routine Lightning::flashes() {
  co_await waitSeconds(between(offMin, offMax));
  for (;;) {
    show(true);
    // The flash is already lit during this wait, so it shows for this time plus the next: with the
    // default `onMin` and `onMax`, between 0.3 and 2.1 s in all.
    co_await waitSeconds(between(0.25f, 2.0f));
    thunder();
    co_await waitSeconds(between(onMin, onMax));
    show(false);
    co_await waitSeconds(between(offMin, offMax));
  }
}

void Lightning::describe(Describer<Lightning>& d) {
  d.field("offMin", &Lightning::offMin)
      .field("offMax", &Lightning::offMax)
      .field("onMin", &Lightning::onMin)
      .field("onMax", &Lightning::onMax)
      .field("lightning", &Lightning::lightning)
      .field("Thunder", &Lightning::Thunder);
}

}  // namespace zq
