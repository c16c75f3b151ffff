/*
 * Turns JSON files dropped into an inbox folder into calls of message handlers. deliverEvents()
 * polls the folder's stamp and, when it changed or rescan_ is set, has readInbox() parse the files
 * on a worker; handle() then sorts them into delivered, bad or still waiting. The folder itself is
 * the queue: a waiting message is simply a file left where it is. reading_ keeps a second read
 * from starting before handle() has the first one's files, and rescan_ asks for a read when the
 * listeners or topics changed but the folder did not.
 */
#include "engine/online/PushService.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <random>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/online/ServiceFiles.h"
#include "engine/prefs/PosixFileOps.h"

namespace zq {
namespace fs = std::filesystem;
namespace {

constexpr const char* kInbox = "inbox";
constexpr const char* kDelivered = "delivered";
constexpr const char* kBad = "bad";
constexpr const char* kTopicsFile = "subscriptions.json";
constexpr const char* kTokenFile = "token";
// Longest text taken for a field or a data value; exactly this size still passes.
constexpr std::size_t kMaxField = 4096;

// Each byte gives two digits, zero-padded, so 4 bytes make 8 characters and 16 make 32.
std::string randomHex(int bytes) {
  std::random_device device;
  std::string out;
  for (int i = 0; i < bytes; ++i) out += fmt::format("{:02x}", device() & 0xff);
  return out;
}

// Passes "a.json" but not ".json" or hidden files. The "x.json.tmp" that writeAtomically() fills
// before its rename fails the suffix test, so a half-written message is not picked up.
bool isMessageFile(const std::string& name) {
  return !name.empty() && name.front() != '.' && name.size() > 5 && name.ends_with(".json");
}

}  // namespace

// Strict on purpose of both users: sendToInbox() refuses what readInbox() would reject. Parsing
// runs without exceptions, bad syntax giving a discarded value. Fields gather in a local message,
// so `out` is untouched on failure.
bool PushMessage::parse(std::string_view text, PushMessage& out, std::string& error) {
  const nlohmann::json root = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    error = "not a JSON object";
    return false;
  }
  PushMessage m;
  for (const auto& [key, v] : root.items()) {
    std::string* field = key == "from" ? &m.from : key == "topic" ? &m.topic : key == "title" ? &m.title
                         : key == "body" ? &m.body : nullptr;
    if (field) {
      if (!v.is_string() || v.get_ref<const std::string&>().size() > kMaxField) {
        error = key + ": must be a text of at most 4096 characters";
        return false;
      }
      *field = v.get<std::string>();
    } else if (key == "data") {
      if (!v.is_object()) {
        error = "data: must be an object of texts";
        return false;
      }
      for (const auto& [k, d] : v.items()) {
        if (!d.is_string() || d.get_ref<const std::string&>().size() > kMaxField) {
          error = "data." + k + ": must be a text of at most 4096 characters";
          return false;
        }
        m.data[k] = d.get<std::string>();
      }
    } else {
      error = key + ": is not a part of a message (from, topic, title, body, data)";
      return false;
    }
  }
  if (m.from.empty()) {
    error = "from: the sender is required";
    return false;
  }
  out = std::move(m);
  return true;
}

PushService::PushService(World& world) : world_(world) { openFolder(); }
PushService::~PushService() = default;

PushService& PushService::of(World& world) {
  if (PushService* p = world.service<PushService>()) return *p;
  PushService& p = world.ownService(std::make_unique<PushService>(world));
  world.addSystem(&p);
  return p;
}

bool PushService::sendToInbox(const std::string& saveFolder, std::string_view messageText, std::string& written,
                              std::string& error) {
  PushMessage message;
  if (!PushMessage::parse(messageText, message, error)) return false;
  const fs::path inbox = fs::path(saveFolder) / "push" / kInbox;
  // Time first, so the inbox reads in the order messages were sent.
  const std::string name = fmt::format("{:020}-{}.json", LocalClock().now(), randomHex(4));
  written = (inbox / name).string();
  return service_files::writeAtomically(written, messageText, error);
}

// Without an owned save folder folder_ stays empty, which turns off delivery and saving while
// subscriptions and tokens still work in memory. A missing or malformed topics file just means
// starting with no subscriptions.
void PushService::openFolder() {
  const std::string save = service_files::ownedSaveFolder(world_);
  if (save.empty()) return;
  folder_ = (fs::path(save) / "push").string();
  inboxPath_ = (fs::path(folder_) / kInbox).string();
  FileOps& files = PosixFileOps::instance();
  for (const char* sub : {kInbox, kDelivered, kBad}) files.makeFolder((fs::path(folder_) / sub).string());
  std::string text;
  if (!service_files::readSmall((fs::path(folder_) / kTopicsFile).string(), kMaxMessageBytes, text)) return;
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  auto topics = root.is_object() ? root.find("topics") : root.end();
  if (topics == root.end() || !topics->is_array()) return;
  for (const nlohmann::json& t : *topics) {
    if (t.is_string()) topics_.push_back(t.get<std::string>());
  }
}

// The handler is subscribed before the raise is posted, so it gets its own token. The raise
// reaches every token handler then subscribed, earlier ones included. The lambda holds a copy of
// the token, so a second registration does not alter what the first one announces.
SignalToken PushService::onTokenReceived(std::function<void(const std::string&)> handler) {
  const SignalToken subscription = tokenReceived_.subscribe(std::move(handler));
  token_ = randomHex(16);
  if (!folder_.empty()) {
    std::string error;
    if (!service_files::writeAtomically((fs::path(folder_) / kTokenFile).string(), token_, error)) {
      Log::warning("push: the registration token was not saved: {}", error);
    }
  }
  MainThreadQueue::of(world_).post(0.0, [this, token = token_] { tokenReceived_.raise(token); });
  return subscription;
}

SignalToken PushService::onMessageReceived(std::function<void(const PushMessage&)> handler) {
  // Messages may have been waiting for a listener, and the folder's stamp alone would not bring
  // them up again.
  rescan_ = true;
  return messageReceived_.subscribe(std::move(handler));
}

void PushService::subscribe(const std::string& topic) {
  // Set even for a known topic. A message skipped earlier leaves the folder unchanged, so only
  // this flag gets it read again.
  rescan_ = true;
  if (subscribed(topic)) return;
  topics_.push_back(topic);
  if (folder_.empty()) return;
  std::string error;
  // The whole list is rewritten, as {"topics":["a","b"]}. If saving fails, the topic still counts
  // for this run.
  const nlohmann::json doc = {{"topics", topics_}};
  if (!service_files::writeAtomically((fs::path(folder_) / kTopicsFile).string(), doc.dump(), error)) {
    Log::warning("push: the subscription to '{}' was not saved: {}", topic, error);
  }
}

bool PushService::subscribed(std::string_view topic) const {
  return std::find(topics_.begin(), topics_.end(), topic) != topics_.end();
}

// Adding, removing or renaming an entry changes a folder's modification time, while editing a file
// in place does not. The inode catches a folder that was replaced by another. The initial stamp of
// -1s differs from a real one, so the first look reports a change.
bool PushService::inboxChanged() {
  struct stat st {};
  if (::stat(inboxPath_.c_str(), &st) != 0) return false;
  const std::int64_t stamp[3] = {static_cast<std::int64_t>(st.st_mtim.tv_sec), static_cast<std::int64_t>(st.st_mtim.tv_nsec),
                                 static_cast<std::int64_t>(st.st_ino)};
  if (std::equal(stamp, stamp + 3, inboxStamp_)) return false;
  std::copy(stamp, stamp + 3, inboxStamp_);
  return true;
}

void PushService::deliverEvents() {
  if (folder_.empty() || reading_ || messageReceived_.handlerCount() == 0) return;
  MainThreadQueue& queue = MainThreadQueue::of(world_);
  if (queue.now() < nextLook_) return;
  nextLook_ = queue.now() + kPollSeconds;
  // Called ahead of the rescan_ test so that the stamp is stored either way; skipping it would
  // cause a second read at the next look. Storing it before the listing also lets a later arrival
  // show as a new change.
  const bool changed = inboxChanged();
  if (!changed && !rescan_) return;
  rescan_ = false;
  reading_ = true;
  queue.runOnWorker<std::vector<InboxFile>>(
      0.0, [inbox = inboxPath_] { return readInbox(inbox); },
      [this](std::vector<InboxFile> files) {
        reading_ = false;
        handle(std::move(files));
      });
}

// Runs on a worker, so it is static and gets the path by copy instead of touching members. A
// folder that cannot be opened yields an empty list.
std::vector<PushService::InboxFile> PushService::readInbox(const std::string& inbox) {
  std::vector<InboxFile> out;
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(inbox, ec)) {
    const std::string name = entry.path().filename().string();
    if (!isMessageFile(name)) continue;
    InboxFile f;
    f.name = name;
    std::string text;
    // is_regular_file() follows links, so a link to a plain file needs the second test to be
    // turned down.
    if (!entry.is_regular_file(ec) || entry.is_symlink(ec)) {
      f.error = "not a regular file";
    } else if (!service_files::readSmall(entry.path().string(), kMaxMessageBytes, text)) {
      f.error = "unreadable or larger than 64 KB";
    } else {
      f.ok = PushMessage::parse(text, f.message, f.error);
    }
    out.push_back(std::move(f));
  }
  // Directory order is unspecified; sorting by name restores the order of sending.
  std::sort(out.begin(), out.end(), [](const InboxFile& a, const InboxFile& b) { return a.name < b.name; });
  return out;
}

void PushService::handle(std::vector<InboxFile> files) {
  for (InboxFile& f : files) {
    if (!f.ok) {
      Log::warning("push: inbox file '{}' is no message ({}); moved to bad/", f.name, f.error);
      move(f.name, kBad);
      continue;
    }
    // A topic message waits for its subscription; every message waits for a listener.
    if (!f.message.topic.empty() && !subscribed(f.message.topic)) continue;
    // Tested for each file, because a handler may unsubscribe while an earlier message is being
    // raised. The remaining files then stay in the inbox.
    if (messageReceived_.handlerCount() == 0) continue;
    // The file leaves the inbox before the handlers run, so a scan started later does not find a
    // message they are already handling.
    move(f.name, kDelivered);
    ++delivered_;
    messageReceived_.raise(f.message);
  }
}

void PushService::move(const std::string& name, const char* toFolder) {
  const std::string from = (fs::path(folder_) / kInbox / name).string();
  const std::string to = (fs::path(folder_) / toFolder / name).string();
  if (const int err = PosixFileOps::instance().rename(from, to); err != 0) {
    Log::warning("push: could not move '{}' to {}/: {}", name, toFolder, std::strerror(err));
  }
}

}  // namespace zq
