/*
 * Plays a session frame by frame, with a fixed delta or the script's own.
 */
#include "app/HeadlessRun.h"

#include "app/PlaySession.h"

namespace zq {

nlohmann::ordered_json runHeadless(const HeadlessOptions& options) {
  PlaySession session(options);
  if (!session.start()) return {{"error", session.error()}};
  const int frames = session.frameLimit(600, options.dt > 0.0f ? options.dt : kHeadlessFrameDelta);
  for (int i = 1; i <= frames; ++i) {
    const float dt = options.dt > 0.0f ? options.dt : session.deltaFor(static_cast<std::uint64_t>(i), kHeadlessFrameDelta);
    session.world().frame(dt);
    session.traceIfDue(i);
  }
  // Sent before the summary, so whatever the quit changes in the store still shows there.
  session.world().sendAppQuit();
  return session.summary(frames);
}

}  // namespace zq
