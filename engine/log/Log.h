// Levelled debug log. Game failures are written here and the game goes on; tests attach a
// LogCapture to read back what was written.
#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zq {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void write(LogLevel level, std::string_view text);

  template <class... Args>
  static void info(fmt::format_string<Args...> format, Args&&... args) {
    write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void error(fmt::format_string<Args...> format, Args&&... args) {
    write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
  }

  /// Lines at this level or above reach standard error (the capture sees everything).
  static void setConsoleLevel(LogLevel level);
  /// A line at `level` would be written somewhere: a frequent line checks this before it
  /// formats anything.
  static bool writes(LogLevel level);
  /// Error-level lines written since start-up (the headless summary reports it).
  static std::size_t errorCount();
};

/// While alive, records every log line. Captures nest; each sees the lines written in its life.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& lines() const { return lines_; }
  /// True when some line contains `fragment`.
  bool contains(std::string_view fragment) const;
  /// How many lines contain `fragment`.
  std::size_t count(std::string_view fragment) const;
  std::size_t count(LogLevel level) const;
  void clear() { lines_.clear(); }
  /// All lines, one per row, for failure messages.
  std::string text() const;

 private:
  friend class Log;
  std::vector<LogLine> lines_;
};

}  // namespace zq
