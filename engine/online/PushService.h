// Push messages on this machine. Each message is a JSON file in <save>/push/inbox/:
//
//   {"from": "console", "topic": "/Zarnquill", "title": "...", "body": "...", "data": {"k": "v"}}
//
// ("from" is required; the rest optional, "data" values are texts). `zarnquill --send-push`
// writes one atomically. The inbox is read off the main thread whenever it changes; a message
// reaches the message handlers on the main thread and its file moves to delivered/. A message
// to a topic waits until the topic is subscribed (subscriptions are saved), and any message
// waits while no handler listens. A file that is no message moves to bad/.
//
// Registering for the token makes a new random token, saved in the folder and never logged.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/core/WorldSystem.h"

namespace zq {

class World;

struct PushMessage {
  std::string from;
  std::string topic;  // empty: sent to this device
  std::string title;
  std::string body;
  std::map<std::string, std::string> data;

  /// The message in `text`, or false with `error` saying what is wrong.
  static bool parse(std::string_view text, PushMessage& out, std::string& error);
};

class PushService : public WorldSystem {
 public:
  /// Largest message file read (bytes).
  static constexpr std::size_t kMaxMessageBytes = 64 * 1024;
  /// Seconds between looks at whether the inbox changed (real time).
  static constexpr double kPollSeconds = 0.5;

  /// Opens <save>/push of the world's store (set the store first).
  explicit PushService(World& world);
  ~PushService() override;
  /// The world's service, created and joined to the frame on first use.
  static PushService& of(World& world);

  /// Writes `messageText` into the inbox under `saveFolder` atomically; false with `error`.
  static bool sendToInbox(const std::string& saveFolder, std::string_view messageText, std::string& written,
                          std::string& error);

  /// Registers for a token: a new one is made and saved, and `handler` gets it through the
  /// queue. The token never reaches the log.
  SignalToken onTokenReceived(std::function<void(const std::string& token)> handler);
  SignalToken onMessageReceived(std::function<void(const PushMessage&)> handler);
  void removeTokenHandler(SignalToken& token) { tokenReceived_.unsubscribe(token); }
  void removeMessageHandler(SignalToken& token) { messageReceived_.unsubscribe(token); }

  /// Subscribes to `topic` (saved); waiting messages to it are delivered at the next look.
  void subscribe(const std::string& topic);
  bool subscribed(std::string_view topic) const;
  /// The latest token (tests check it never reached the log).
  const std::string& token() const { return token_; }
  /// Messages delivered in this run.
  int delivered() const { return delivered_; }

  void deliverEvents() override;

 private:
  struct InboxFile {
    std::string name;
    bool ok = false;
    PushMessage message;
    std::string error;
  };
  void openFolder();
  static std::vector<InboxFile> readInbox(const std::string& inbox);
  void handle(std::vector<InboxFile> files);
  void move(const std::string& name, const char* toFolder);
  bool inboxChanged();

  World& world_;
  std::string folder_;  // <save>/push, empty when there is no writable save folder
  std::string inboxPath_;
  std::vector<std::string> topics_;
  std::string token_;
  Signal<const std::string&> tokenReceived_;
  Signal<const PushMessage&> messageReceived_;
  double nextLook_ = 0.0;
  bool reading_ = false;
  bool rescan_ = true;
  std::int64_t inboxStamp_[3] = {-1, -1, -1};  // mtime seconds, nanoseconds and inode of the inbox
  int delivered_ = 0;
};

}  // namespace zq
