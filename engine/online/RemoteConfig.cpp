/*
 * Answers configuration fetches from a local JSON file, with the delays, throttling and failures
 * of a remote service. A good fetch() fills fetched_, activate() copies that to active_, and
 * value() reads only active_, so callers see new values only after both steps. info_ and inFlight_
 * change in fetch() and its continuation, while the worker runs the static readServer() and hands
 * back a ServerAnswer. The server file must be set before a fetch can succeed.
 */
#include "engine/online/RemoteConfig.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/online/ServiceFiles.h"

namespace zq {
namespace {
constexpr Ticks kHour = kTicksPerSecond * 3600;
// A history file above this size is not read, and counting starts from nothing.
constexpr std::size_t kMaxHistoryBytes = 64 * 1024;
}  // namespace

const char* dependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  // Reached only by a value outside the enumerators; the switch has no default.
  return "UnavailableOther";
}

RemoteConfig::~RemoteConfig() = default;

RemoteConfig& RemoteConfig::of(World& world) {
  if (RemoteConfig* c = world.service<RemoteConfig>()) return *c;
  RemoteConfig& c = world.ownService(std::make_unique<RemoteConfig>(world));
  // Joins the client to the world's systems, whose appQuitting() hook sets the quitting_ flag that
  // fetch() tests.
  world.addSystem(&c);
  return c;
}

void RemoteConfig::checkAndFixDependencies(std::function<void(DependencyStatus)> done, Ref<Object> owner) {
  // Nothing here depends on the device: the local client is always available.
  MainThreadQueue::of(world_).post(0.0, [done = std::move(done)] { done(DependencyStatus::Available); }, owner);
}

// Moves `done` out of the caller's variable, so the caller must return without using it again.
void RemoteConfig::finish(std::function<void(TaskStatus)>& done, TaskStatus status, Ref<Object> owner) {
  MainThreadQueue::of(world_).post(latency, [done = std::move(done), status] { done(status); }, owner);
}

void RemoteConfig::fetch(double cacheExpirationSeconds, std::function<void(TaskStatus)> done, Ref<Object> owner) {
  if (quitting_) {
    MainThreadQueue::of(world_).post(0.0, [done = std::move(done)] { done(TaskStatus::Canceled); }, owner);
    return;
  }
  // Completed here says nothing about new values; the caller has to look for Pending in info().
  // The answer is posted without the latency, so it can come before that of the fetch in flight.
  if (inFlight_) {
    info_.lastFetchStatus = LastFetchStatus::Pending;
    MainThreadQueue::of(world_).post(0.0, [done = std::move(done)] { done(TaskStatus::Completed); }, owner);
    return;
  }
  const Ticks now = world_.clock().now();
  // Negative times count as 0, and 0 skips the cache and goes on to a real fetch.
  const Ticks cache = static_cast<Ticks>(std::max(0.0, cacheExpirationSeconds) * static_cast<double>(kTicksPerSecond));
  // With an expiration of 3600 s and a success 600 s ago, this answers Completed without reading
  // the file or using up one of the hour's fetches. fetchTime must be tested too, since
  // lastFetchStatus starts as Success before there was a fetch. After a failure the cache is not
  // used.
  if (cache > 0 && info_.fetchTime != 0 && now - info_.fetchTime < cache &&
      info_.lastFetchStatus == LastFetchStatus::Success) {
    finish(done, TaskStatus::Completed, owner);
    return;
  }
  auto fail = [&](FetchFailureReason reason) {
    info_.lastFetchStatus = LastFetchStatus::Failure;
    info_.lastFetchFailureReason = reason;
    finish(done, TaskStatus::Faulted, owner);
  };
  if (!Device::of(world_).networkReachable()) return fail(FetchFailureReason::Error);

  loadHistory();
  // A fetch exactly an hour old no longer counts. Times ahead of now, left when the clock was set
  // back, are dropped, or they would block fetching for longer than an hour.
  std::erase_if(fetchTimes_, [now](Ticks t) { return t + kHour <= now || t > now; });
  if (static_cast<int>(fetchTimes_.size()) >= kFetchesPerHour) {
    // With fetches at 10:00, 10:10, 10:20, 10:30 and 10:40, a try at 10:50 is refused until 11:00.
    // The minimum is searched for because times loaded from the file need not be in order.
    info_.throttledEndTime = *std::min_element(fetchTimes_.begin(), fetchTimes_.end()) + kHour;
    return fail(FetchFailureReason::Throttled);
  }
  // Recorded before the read, so a fetch that then fails on the server file counts as well;
  // offline and throttled ones returned earlier and do not.
  recordFetch(now);

  inFlight_ = true;
  info_.lastFetchStatus = LastFetchStatus::Pending;
  // The client settles its own state even when the caller is gone; only the caller's
  // continuation is dropped then.
  MainThreadQueue::of(world_).runOnWorker<ServerAnswer>(
      latency, [file = serverFile_] { return readServer(file); },
      [this, done = std::move(done), owner, owned = !owner.empty()](ServerAnswer answer) {
        inFlight_ = false;
        // An empty owner can mean that none was given or that it has gone since; `owned`, noted
        // when fetch() was called, tells the two apart.
        const bool callerGone = owned && owner.empty();
        if (quitting_) {
          info_.lastFetchStatus = LastFetchStatus::Failure;
          info_.lastFetchFailureReason = FetchFailureReason::Invalid;
          if (!callerGone) done(TaskStatus::Canceled);
          return;
        }
        if (!answer.error.empty()) Log::error("remote config: {}", answer.error);
        const bool ok = answer.read && answer.error.empty();
        info_.lastFetchStatus = ok ? LastFetchStatus::Success : LastFetchStatus::Failure;
        info_.lastFetchFailureReason = ok ? FetchFailureReason::Invalid : FetchFailureReason::Error;
        // On failure fetched_ and fetchTime keep the last good fetch, so activate() still has
        // those values to use.
        if (ok) {
          fetched_ = std::move(answer.values);
          info_.fetchTime = world_.clock().now();
        }
        if (!callerGone) done(ok ? TaskStatus::Completed : TaskStatus::Faulted);
      });
}

void RemoteConfig::activate(std::function<void()> done, Ref<Object> owner) {
  // Copied at once, before `done` is posted, so value() already gives the new values when it runs.
  // Activating again without a new fetch changes nothing.
  active_ = fetched_;
  MainThreadQueue::of(world_).post(0.0, std::move(done), owner);
}

// The pointer leads into active_, so it must not be kept across an activate().
const nlohmann::json* RemoteConfig::value(std::string_view key) const {
  auto it = active_.find(key);
  return it == active_.end() ? nullptr : &*it;
}

bool RemoteConfig::boolValue(std::string_view key) const {
  const nlohmann::json* v = value(key);
  // There is no conversion: a number 1 or a text "true" gives false.
  return v && v->is_boolean() && v->get<bool>();
}

// Three results: `read` false for a file that could not be read, `read` with an error for a bad
// one, and `read` without an error for good values. Values are moved in only at the end, so one
// bad entry rejects the whole file.
RemoteConfig::ServerAnswer RemoteConfig::readServer(const std::string& file) {
  ServerAnswer answer;
  std::string text;
  if (file.empty() || !service_files::readSmall(file, kMaxServerFileBytes, text)) return answer;  // unreadable
  answer.read = true;
  nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    answer.error = file + ": not a JSON object";
    return answer;
  }
  for (const auto& [key, v] : root.items()) {
    if (key != "values") {
      answer.error = file + ": " + key + ": is not a part of the server file (only \"values\")";
      return answer;
    }
  }
  auto values = root.find("values");
  if (values == root.end() || !values->is_object()) {
    answer.error = file + ": values: must be an object of keys and values";
    return answer;
  }
  for (const auto& [key, v] : values->items()) {
    if (!v.is_boolean() && !v.is_number() && !v.is_string()) {
      answer.error = file + ": values." + key + ": must be true, false, a number or a text";
      return answer;
    }
  }
  answer.values = std::move(*values);
  return answer;
}

void RemoteConfig::loadHistory() {
  if (historyLoaded_) return;
  // Set before loading, so a missing or bad history is not tried again in this run.
  historyLoaded_ = true;
  const std::string folder = service_files::ownedSaveFolder(world_);
  if (folder.empty()) return;
  historyPath_ = (std::filesystem::path(folder) / kHistoryFile).string();
  std::string text;
  if (!service_files::readSmall(historyPath_, kMaxHistoryBytes, text)) return;
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  auto fetches = root.is_object() ? root.find("fetches") : root.end();
  if (root.is_discarded() || !root.is_object() || fetches == root.end() || !fetches->is_array()) {
    Log::warning("remote config: {}: unreadable fetch history, starting a new one", historyPath_);
    return;
  }
  for (const nlohmann::json& t : *fetches) {
    if (t.is_number_unsigned()) fetchTimes_.push_back(t.get<Ticks>());
  }
}

// fetch() has pruned the list to fewer than five, so at most five times are saved. Without a
// history path the limit holds for this run only.
void RemoteConfig::recordFetch(Ticks now) {
  fetchTimes_.push_back(now);
  if (historyPath_.empty()) return;
  const nlohmann::json doc = {{"fetches", fetchTimes_}};
  std::string error;
  if (!service_files::writeAtomically(historyPath_, doc.dump(), error)) {
    Log::warning("remote config: fetch history not saved: {}", error);
  }
}

}  // namespace zq
