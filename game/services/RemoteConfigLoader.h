// Talks to the remote configuration service when its scene starts: checks the service's
// dependencies and, without waiting for that answer, fetches with a cache lifetime of zero,
// activates what was fetched and writes each outcome to the log. Nothing fetched changes the
// game: RemoteAdSettings keeps its defaults. A continuation that arrives after the loader is
// gone is dropped.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/online/RemoteConfig.h"

namespace zq {

class RemoteConfigLoader : public Component {
 public:
  /// The dependency check's answer; unknown unavailability until it comes.
  DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;

  void start() override;

  /// Starts a fetch (a button).
  void FetchRemote();
  /// Starts a fetch; FetchComplete runs on the main thread with its outcome.
  void FetchDataAsync();
  void FetchComplete(TaskStatus task);
  /// Logs the active "is_ads" value.
  void DisplayData();
  void OnServicesReady();

  static void describe(Describer<RemoteConfigLoader>& d);
};

}  // namespace zq
