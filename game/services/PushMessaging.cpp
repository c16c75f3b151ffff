/*
 * Registers two logging handlers with the push service, then subscribes to the topic, and removes
 * the handlers when the component is destroyed.
 */
#include "game/services/PushMessaging.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/online/PushService.h"

namespace zq {

void PushMessaging::start() {
  PushService& push = PushService::of(world());
  // Both handlers are in place before the subscription is requested, and they capture nothing from
  // this component.
  tokenHandler_ = push.onTokenReceived([](const std::string&) { Log::info("Received a registration token"); });
  messageHandler_ = push.onMessageReceived(
      [](const PushMessage& message) { Log::info("Received a new message from: {}", message.from); });
  Zarnquill();
}

void PushMessaging::onDestroy() {
  // Tests for the service, which may already be gone at teardown.
  if (PushService* push = world().service<PushService>()) {
    push->removeTokenHandler(tokenHandler_);
    push->removeMessageHandler(messageHandler_);
  }
}

void PushMessaging::Zarnquill() { PushService::of(world()).subscribe(kTopic); }

void PushMessaging::describe(Describer<PushMessaging>& d) { d.operation("Zarnquill", &PushMessaging::Zarnquill); }

}  // namespace zq
