// Analytics on this machine: each event is one JSON line in <save>/analytics.jsonl with the
// local time and this run's session id, e.g.
//
//   {"time":"2026-12-24T02:37:43.123","session":"9f2c41d07a5e3b18","event":"level-start","level":3}
//
// The file moves to analytics.1.jsonl (replacing an older one) before it would pass 5 MB.
// The service is ready when the save folder is writable by this copy of the game; otherwise
// events are counted and dropped.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zq {

class World;

class Analytics {
 public:
  static constexpr std::string_view kFileName = "analytics.jsonl";
  static constexpr std::string_view kRotatedName = "analytics.1.jsonl";
  static constexpr std::size_t kRotateBytes = 5u << 20;
  // The standard level events and their parameter.
  static constexpr std::string_view kLevelStart = "level-start";
  static constexpr std::string_view kLevelUp = "level-up";
  static constexpr std::string_view kLevelEnd = "level-end";
  static constexpr std::string_view kLevelParameter = "level";

  explicit Analytics(World& world);
  static Analytics& of(World& world);

  bool ready() const { return !path_.empty(); }
  const std::string& session() const { return session_; }
  const std::string& path() const { return path_; }

  /// One event with one integer parameter.
  void logEvent(std::string_view event, std::string_view parameter, int value);
  void levelStart(int level) { logEvent(kLevelStart, kLevelParameter, level); }
  void levelUp(int level) { logEvent(kLevelUp, kLevelParameter, level); }
  void levelEnd(int level) { logEvent(kLevelEnd, kLevelParameter, level); }

  /// Events logged in this run (written or not).
  int eventCount() const { return events_; }

 private:
  bool append(const std::string& line);

  World& world_;
  std::string path_;
  std::string rotatedPath_;
  std::string session_;
  int events_ = 0;
  bool failureReported_ = false;
};

}  // namespace zq
