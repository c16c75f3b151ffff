#include "game/course/waterSoundSource.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/flow/PrefKeys.h"

namespace zq {

void waterSoundSource::start() { world().prefs().writeInt(prefkey::playWater, 0); }

void waterSoundSource::physicsStep() {
  const RigidBody* body = ball.get();
  // Without a ball there is no speed to judge, so the volume stays as it was and nothing is
  // logged.
  if (!body) return;
  const float vy = body->velocity().y;
  // Falling is negative: -3.5 is loud, while exactly -3 and any upward speed are quiet.
  if (AudioSource* s = aud.get()) s->setVolume(vy < kFallingSpeed ? kLoud : kQuiet);
  // Formatted on the stack: the physics step allocates nothing.
  char line[32];
  const auto written = fmt::format_to_n(line, sizeof line, "{}", vy);
  // The reported size is the full length before truncation, so it is capped to what the buffer
  // holds.
  Log::write(LogLevel::Info, std::string_view(line, std::min(written.size, sizeof line)));
}

}  // namespace zq
