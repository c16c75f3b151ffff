// Subscribes the game to push messages when its scene starts: logs that a registration token
// arrived (never the token), logs each message's sender, and subscribes to the game's topic.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class PushMessaging : public Component {
 public:
  static constexpr const char* kTopic = "/Zarnquill";

  void start() override;
  void onDestroy() override;
  /// Subscribes to the game's topic; the outcome is not awaited.
  void Zarnquill();

  static void describe(Describer<PushMessaging>& d);

 private:
  SignalToken tokenHandler_;
  SignalToken messageHandler_;
};

}  // namespace zq
