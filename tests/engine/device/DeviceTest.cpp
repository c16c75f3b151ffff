// The engine's device: which links open, the store page, the reachability switch and alerts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"

namespace zq {
namespace {

TEST(Device, OnlyWebAndStoreLinksOpenAndARefusalWarnsOnce) {
  struct Case {
    const char* url;
    bool opened;
  };
  // Schemes match regardless of case, but a known scheme is not enough: a space, a line break or
  // nothing after the colon also refuses the link. A new world per case keeps the counts at 0 or
  // 1.
  for (const Case c : {Case{"https://example.com/privacy", true}, Case{"HTTP://EXAMPLE.COM", true},
                       Case{"market://details?id=com.Obrin.Zarnquill", true}, Case{"file:///etc/passwd", false},
                       Case{"/usr/bin/xterm", false}, Case{"--help", false}, Case{"javascript:alert(1)", false},
                       Case{"https://example.com/a b", false}, Case{"https://x\n--y", false}, Case{"https:", false},
                       Case{"", false}}) {
    World world;
    Device& device = Device::of(world);
    LogCapture logs;
    device.openUrl(c.url);
    EXPECT_EQ(device.openedUrls().size(), c.opened ? 1u : 0u) << c.url;
    EXPECT_EQ(logs.count(LogLevel::Warning), c.opened ? 0u : 1u) << c.url;
  }
}

TEST(Device, TheStorePageIsTheMarketLinkOfThePackage) {
  World world;
  Device& device = Device::of(world);
  device.openStorePage();
  // The package id is read at the moment of the call, so changing it affects the second link and
  // leaves the recorded first one alone.
  device.storePackageId = "com.example.other";
  device.openStorePage();
  EXPECT_EQ(device.openedUrls(), (std::vector<std::string>{"market://details?id=com.Obrin.Zarnquill",
                                                          "market://details?id=com.example.other"}));
}

TEST(Device, TheNetworkInputEventFlipsTheSwitch) {
  World world;
  Device& device = Device::of(world);
  InputSystem& input = InputSystem::install(world);
  // The event is only queued here. The switch flips when the next frame processes the queue, which
  // is why a frame runs before each check.
  input.queue(InputEvent::network(false));
  world.frame(0.02f);
  EXPECT_FALSE(device.networkReachable());
  world.frame(0.02f);
  EXPECT_FALSE(device.networkReachable()) << "a report holds until the next one";
  input.queue(InputEvent::network(true));
  world.frame(0.02f);
  EXPECT_TRUE(device.networkReachable());
}

TEST(Device, AnAlertIsAnsweredThroughTheQueueAndTheNextOneWaitsItsTurn) {
  World world;
  Device& device = Device::of(world);
  std::vector<int> answers;
  device.showAlert({"First", "", {"A", "B"}}, [&](int a) { answers.push_back(a); });
  device.showAlert({"Second", "", {"OK"}}, [&](int a) { answers.push_back(10 + a); });
  ASSERT_NE(device.openAlert(), nullptr);
  EXPECT_EQ(device.openAlert()->title, "First");
  // An answer equal to the number of buttons, here 2, stands for leaving without choosing one.
  device.answerAlert(2);  // backed out: the button count
  EXPECT_TRUE(answers.empty()) << "the answer comes through the queue";
  // The next alert opens as soon as the first is answered, before the first callback has run.
  EXPECT_EQ(device.openAlert()->title, "Second");
  device.answerAlert(0);
  world.frame(0.02f);
  // One frame delivers both answers in the order given: 2 from the first alert, then 10 + 0 from
  // the second.
  EXPECT_EQ(answers, (std::vector<int>{2, 10}));
  EXPECT_EQ(device.openAlert(), nullptr);
}

}  // namespace
}  // namespace zq
