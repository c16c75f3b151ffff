/*
 * Chains callbacks from the remote configuration service. start() asks for the dependency check
 * and a fetch in one call, and each answer comes back to a lambda that logs it or passes it on to
 * a method here. FetchComplete is the hub after a fetch: it logs the task's outcome, then lets the
 * service's own record of the last fetch decide whether to activate. Values are read from the
 * service when needed, so the loader keeps only the dependency status.
 */
#include "game/services/RemoteConfigLoader.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace zq {

void RemoteConfigLoader::start() {
  RemoteConfig::of(world()).checkAndFixDependencies(
      [this](DependencyStatus status) {
        dependencyStatus = status;
        if (status == DependencyStatus::Available) {
          OnServicesReady();
        } else {
          Log::error("Could not resolve all remote configuration dependencies: {}", dependencyStatusName(status));
        }
      },
      this);
  // Stands outside the callback, so the fetch goes out whatever the check answers.
  FetchDataAsync();
}

void RemoteConfigLoader::FetchRemote() { FetchDataAsync(); }

void RemoteConfigLoader::FetchDataAsync() {
  Log::info("Fetching data...");
  RemoteConfig::of(world()).fetch(0.0, [this](TaskStatus task) { FetchComplete(task); }, this);
}

void RemoteConfigLoader::FetchComplete(TaskStatus task) {
  if (task == TaskStatus::Canceled) {
    Log::info("Fetch canceled.");
  } else if (task == TaskStatus::Faulted) {
    Log::info("Fetch encountered an error.");
  } else {
    Log::info("Fetch completed successfully!");
  }
  // The task's status only picks the log line above. A canceled or faulted task gets here too, and
  // lastFetchStatus alone chooses the next step.
  RemoteConfig& config = RemoteConfig::of(world());
  const RemoteConfigInfo& info = config.info();
  switch (info.lastFetchStatus) {
    case LastFetchStatus::Success:
      config.activate(
          [this] {
            // Looks the info up afresh, because this runs later, when FetchComplete and its local
            // references are gone.
            const Ticks fetched = RemoteConfig::of(world()).info().fetchTime;
            Log::info("Remote data loaded and ready (last fetch time {}).", LocalDateTime::fromTicks(fetched).text());
          },
          this);
      break;
    case LastFetchStatus::Failure:
      // Only these two reasons have a log line; another one ends without a message.
      if (info.lastFetchFailureReason == FetchFailureReason::Throttled) {
        Log::info("Fetch throttled until {}", LocalDateTime::fromTicks(info.throttledEndTime).text());
      } else if (info.lastFetchFailureReason == FetchFailureReason::Error) {
        Log::info("Fetch failed for unknown reason");
      }
      break;
    case LastFetchStatus::Pending: Log::info("Latest Fetch call still pending."); break;
  }
}

void RemoteConfigLoader::DisplayData() {
  Log::info("Current Data:");
  Log::info("is_ads: {}", RemoteConfig::of(world()).boolValue("is_ads") ? "True" : "False");
}

void RemoteConfigLoader::OnServicesReady() { Log::info("RemoteConfig configured and ready!"); }

void RemoteConfigLoader::describe(Describer<RemoteConfigLoader>& d) {
  d.operation("FetchRemote", &RemoteConfigLoader::FetchRemote).operation("DisplayData", &RemoteConfigLoader::DisplayData);
}

}  // namespace zq
