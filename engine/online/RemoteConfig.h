// The remote configuration client, served from a file on this machine: the "server" is
// content/services/remote-config.json ({"values": {"is_ads": true, ...}}), read on a worker
// thread each fetch. What a fetch answers, in this order:
//
//  - quitting the app: canceled (a fetch in flight too);
//  - another fetch still in flight: completed, with the last fetch status Pending;
//  - offline: faulted, Failure/Error;
//  - a sixth fetch within an hour of the local clock (counted per save folder): faulted,
//    Failure/Throttled until an hour after the oldest of the five;
//  - an unreadable or bad server file: faulted, Failure/Error (a bad file also gives one error
//    naming the file and the field);
//  - else completed, Success, and the values are held until activate().
//
// Every answer comes through the main-thread queue after the round trip (`latency`).
#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"
#include "engine/time/LocalClock.h"

namespace zq {

class World;

enum class TaskStatus { Completed, Faulted, Canceled };

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdaterequired,
  UnavailableUpdating,
  UnavailableOther,
};
const char* dependencyStatusName(DependencyStatus status);

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

/// What the client knows of the latest fetch.
struct RemoteConfigInfo {
  Ticks fetchTime = 0;  // local time of the last successful fetch
  LastFetchStatus lastFetchStatus = LastFetchStatus::Success;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
  Ticks throttledEndTime = 0;
};

class RemoteConfig : public WorldSystem {
 public:
  static constexpr int kFetchesPerHour = 5;
  /// Largest server file read (bytes).
  static constexpr std::size_t kMaxServerFileBytes = 1 << 20;
  /// The fetch history in the save folder.
  static constexpr std::string_view kHistoryFile = "remote-config-fetches.json";

  explicit RemoteConfig(World& world) : world_(world) {}
  ~RemoteConfig() override;
  /// The world's client, created and joined to the frame on first use.
  static RemoteConfig& of(World& world);

  void setServerFile(std::string path) { serverFile_ = std::move(path); }
  const std::string& serverFile() const { return serverFile_; }
  /// Seconds from a fetch to its answer.
  double latency = 0.5;

  /// Checks what the client needs; the answer comes through the queue.
  void checkAndFixDependencies(std::function<void(DependencyStatus)> done, Ref<Object> owner = {});
  /// Fetches unless the last successful fetch is younger than `cacheExpirationSeconds`.
  void fetch(double cacheExpirationSeconds, std::function<void(TaskStatus)> done, Ref<Object> owner = {});
  /// Makes the fetched values the active ones.
  void activate(std::function<void()> done, Ref<Object> owner = {});

  const RemoteConfigInfo& info() const { return info_; }
  /// The active value under `key`, or nothing.
  const nlohmann::json* value(std::string_view key) const;
  /// The active value as a boolean (false when absent or not a boolean).
  bool boolValue(std::string_view key) const;

  void appQuitting() override { quitting_ = true; }

 private:
  struct ServerAnswer {
    bool read = false;
    std::string error;  // a bad file: names the file and the field
    nlohmann::json values;
  };
  static ServerAnswer readServer(const std::string& file);
  void loadHistory();
  void recordFetch(Ticks now);
  void finish(std::function<void(TaskStatus)>& done, TaskStatus status, Ref<Object> owner);

  World& world_;
  std::string serverFile_;
  RemoteConfigInfo info_;
  nlohmann::json fetched_ = nlohmann::json::object();
  nlohmann::json active_ = nlohmann::json::object();
  bool inFlight_ = false;
  bool quitting_ = false;
  bool historyLoaded_ = false;
  std::string historyPath_;  // empty: kept in memory only
  std::vector<Ticks> fetchTimes_;
};

}  // namespace zq
