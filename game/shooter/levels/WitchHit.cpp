/*
 * Drives a witch's shield, clips and laugh with two timed routines. EnableShield() starts both
 * together, so they count from the same moment and neither waits for the other.
 */
#include "game/shooter/levels/WitchHit.h"

#include "game/flow/Show.h"

namespace zq::Strikeframe {

void WitchHit::play(const char* clip) {
  // An unset witch skips only the clip; the shield and its timer still run.
  if (ClipPlayer* player = witch.get()) player->play(clip);
}

void WitchHit::start() { play("idleBreathe"); }

void WitchHit::EnableShield() {
  show(shield);
  play("castSpell1");
  startRoutine(idleAfterCast());
  startRoutine(dropShield());
  if (AudioSource* laugh = witchLaugh.get()) laugh->play();
}

Routine WitchHit::idleAfterCast() {
  co_await waitSeconds(kCastSeconds);
  play("idleBreathe");
}

Routine WitchHit::dropShield() {
  co_await waitSeconds(kShieldSeconds);
  hide(shield);
}

void WitchHit::WitchDeath() { play("death"); }

void WitchHit::describe(Describer<WitchHit>& d) {
  d.field("shield", &WitchHit::shield)
      .field("witch", &WitchHit::witch)
      .field("witchLaugh", &WitchHit::witchLaugh)
      .operation("EnableShield", &WitchHit::EnableShield)
      .operation("WitchDeath", &WitchHit::WitchDeath);
}

}  // namespace zq::Strikeframe
