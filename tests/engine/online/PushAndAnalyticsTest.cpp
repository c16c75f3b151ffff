// Push messages through the save folder's inbox, and analytics lines in the save folder.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/online/Analytics.h"
#include "engine/online/PushService.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/engine/prefs/TempFolder.h"
#include "tests/support/TestWorld.h"

namespace zq {
namespace {
namespace fs = std::filesystem;

// Gives each test a temporary save folder, a preference store on it and a world using that store.
// The members are declared in dependency order: store needs the folder's path, and the world in t
// holds a pointer to store, so t is declared last and destroyed first.
class SaveFolderTest : public ::testing::Test {
 public:
  SaveFolderTest() : store(folder.path()) { t.world.setPrefs(&store); }
  // Lists the names in a subfolder, sorted because directory iteration has no fixed order. With
  // the error code overload a folder that does not exist yet gives an empty list instead of an
  // exception.
  std::vector<std::string> filesIn(const std::string& sub) const {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder.file(sub), ec)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // Returns only the file name, without its folder, so that a test can find the same message again
  // after it has moved from inbox to delivered.
  std::string send(const std::string& message) {
    std::string written, error;
    EXPECT_TRUE(PushService::sendToInbox(folder.path(), message, written, error)) << error;
    return fs::path(written).filename().string();
  }

  test::TempFolder folder;
  PreferenceStore store;
  test::TestWorld t;
};

using PushTest = SaveFolderTest;

TEST_F(PushTest, MessagesReachTheHandlersOnTheMainThreadAndMoveToDelivered) {
  PushService& push = PushService::of(t.world);
  std::vector<std::string> received;
  t.step(5);
  // The two messages differ in how they are addressed: this one has no topic and needs only a
  // handler, while the next also needs a subscription to its topic.
  const std::string direct = send(R"({"from": "console", "title": "Hi", "data": {"k": "v"}})");
  const std::string topical = send(R"({"from": "news", "topic": "/Zarnquill", "body": "New levels"})");
  t.step(5);
  EXPECT_EQ(filesIn("push/inbox").size(), 2u) << "no handler listens: every message waits";

  SignalToken handler = push.onMessageReceived([&](const PushMessage& m) { received.push_back(m.from); });
  t.step(30);
  EXPECT_EQ(received, (std::vector<std::string>{"console"})) << "the topic is not subscribed yet";
  EXPECT_EQ(filesIn("push/delivered"), (std::vector<std::string>{direct}));
  EXPECT_EQ(filesIn("push/inbox"), (std::vector<std::string>{topical}));

  // Subscribing is enough to release the waiting message; it is neither sent again nor does the
  // handler have to be registered anew.
  push.subscribe("/Zarnquill");
  t.step(30);
  EXPECT_EQ(received, (std::vector<std::string>{"console", "news"}));
  EXPECT_TRUE(filesIn("push/inbox").empty());

  // The subscription is kept in the folder for the next run.
  test::TestWorld next;
  next.world.setPrefs(&store);
  EXPECT_TRUE(PushService::of(next.world).subscribed("/Zarnquill"));
  // The handler captures the local list by reference, and the world lives on in the fixture after
  // that list is gone, so the handler is removed first.
  push.removeMessageHandler(handler);
}

TEST_F(PushTest, AFileThatIsNoMessageMovesToBadWithOneWarning) {
  PushService& push = PushService::of(t.world);
  int received = 0;
  push.onMessageReceived([&](const PushMessage&) { ++received; });
  t.step(2);
  // The files are written straight into the inbox, since sendToInbox would refuse a message that
  // is not valid JSON or has no sender.
  fs::create_directories(folder.file("push/inbox"));
  test::writeBytes(folder.file("push/inbox/1-broken.json"), "{\"from\": ");
  test::writeBytes(folder.file("push/inbox/2-nosender.json"), R"({"title": "who?"})");
  // A name with a leading dot is skipped: it reaches neither the handler nor the bad folder, and
  // adds no warning to the two expected below.
  test::writeBytes(folder.file("push/inbox/.3-hidden.json"), "ignored");
  t.step(30);
  EXPECT_EQ(received, 0);
  EXPECT_EQ(filesIn("push/bad"), (std::vector<std::string>{"1-broken.json", "2-nosender.json"}));
  EXPECT_EQ(t.logs.count(LogLevel::Warning), 2u) << t.logs.text();
  EXPECT_EQ(t.logs.count(LogLevel::Error), 0u);
}

TEST_F(PushTest, EachRegistrationMakesANewTokenThatIsSavedAndNeverLogged) {
  PushService& push = PushService::of(t.world);
  std::vector<std::string> tokens;
  push.onTokenReceived([&](const std::string& token) { tokens.push_back(token); });
  // Kept as a copy, because the second registration below replaces the token and the test needs
  // the old value to compare and to search the log for.
  const std::string first = push.token();
  push.onTokenReceived([](const std::string&) {});
  t.step();
  ASSERT_FALSE(tokens.empty());
  EXPECT_EQ(tokens.back(), push.token());
  EXPECT_NE(first, push.token());
  EXPECT_EQ(push.token().size(), 32u);
  EXPECT_EQ(test::readBytes(folder.file("push/token")), push.token());
  EXPECT_FALSE(t.logs.contains(first));
  EXPECT_FALSE(t.logs.contains(push.token()));
  EXPECT_EQ(fs::status(folder.file("push/token")).permissions() & fs::perms::others_read, fs::perms::none);
}

// The refused cases cover an empty sender, a missing sender, a data value that is a number, an
// unknown field, JSON that is not an object, and text that is not JSON.
TEST(PushMessage, OnlyAMessageWithASenderAndTextFieldsIsSent) {
  test::TempFolder folder;
  for (const auto& [text, ok] : std::vector<std::pair<std::string, bool>>{
           {R"({"from": "a"})", true},
           {R"({"from": "a", "topic": "/Zarnquill", "title": "t", "body": "b", "data": {"x": "1"}})", true},
           {R"({"from": ""})", false},
           {R"({"title": "t"})", false},
           {R"({"from": "a", "data": {"x": 1}})", false},
           {R"({"from": "a", "extra": 1})", false},
           {R"("from")", false},
           {"not json", false}}) {
    std::string written, error;
    EXPECT_EQ(PushService::sendToInbox(folder.path(), text, written, error), ok) << text << ": " << error;
  }
}

using AnalyticsTest = SaveFolderTest;

TEST_F(AnalyticsTest, LevelEventsAreJsonLinesWithTimeSessionAndLevel) {
  // The clock is fixed so that the time field can be compared exactly, down to its milliseconds.
  t.world.clock().set(LocalDateTime::toTicks(2026, 12, 24, 2, 37, 43));
  Analytics& analytics = Analytics::of(t.world);
  ASSERT_TRUE(analytics.ready());
  analytics.levelStart(3);
  analytics.levelUp(3);
  analytics.levelEnd(4);
  std::istringstream lines(test::readBytes(folder.file("analytics.jsonl")));
  std::vector<nlohmann::json> events;
  for (std::string line; std::getline(lines, line);) events.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0], nlohmann::json({{"time", "2026-12-24T02:37:43.000"}, {"session", analytics.session()},
                                       {"event", "level-start"}, {"level", 3}}));
  EXPECT_EQ(events[1]["event"], "level-up");
  EXPECT_EQ(events[2]["event"], "level-end");
  EXPECT_EQ(events[2]["level"], 4);
}

TEST_F(AnalyticsTest, TheFileMovesAsideBeforeItWouldPassFiveMegabytes) {
  // Ten bytes are left below the limit, fewer than the event name alone takes, so the next line
  // cannot fit. The old content must move as a whole, and the new line must start a fresh file.
  const std::string old(Analytics::kRotateBytes - 10, 'x');
  test::writeBytes(folder.file("analytics.jsonl"), old);
  Analytics::of(t.world).levelStart(1);
  EXPECT_EQ(test::readBytes(folder.file("analytics.1.jsonl")), old);
  EXPECT_NE(test::readBytes(folder.file("analytics.jsonl")).find("level-start"), std::string::npos);
}

TEST(Analytics, WithoutAWritableSaveFolderEventsAreDropped) {
  test::TestWorld t;  // an in-memory store
  Analytics& analytics = Analytics::of(t.world);
  EXPECT_FALSE(analytics.ready());
  analytics.levelStart(1);
  // The event is still counted although nothing can be written, and the drop causes no warning.
  EXPECT_EQ(analytics.eventCount(), 1);
  EXPECT_EQ(t.logs.count(LogLevel::Warning), 0u);
}

}  // namespace
}  // namespace zq
