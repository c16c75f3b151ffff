/*
 * Sends each line to the attached captures and to a coloured stderr logger, all through one state
 * object built on first use. The console level filters the console alone; captures and the error
 * count ignore it. A capture registers its address when built and removes it when destroyed, so
 * write() never follows a dead pointer.
 */
#include "engine/log/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace zq {
namespace {

struct LogState {
  std::shared_ptr<spdlog::logger> console;
  std::vector<LogCapture*> captures;
  std::size_t errors = 0;
  LogLevel consoleLevel = LogLevel::Info;

  LogState() {
    console = spdlog::stderr_color_mt("zq");
    console->set_pattern("[%l] %v");
    // Read once, when the state is built; any value other than "warning" or "error" leaves the
    // level at Info.
    if (const char* level = std::getenv("ZQ_LOG_LEVEL")) {
      std::string_view v(level);
      if (v == "warning") consoleLevel = LogLevel::Warning;
      if (v == "error") consoleLevel = LogLevel::Error;
    }
  }
};

LogState& state() {
  // Built on the first call, so logging already works during another file's static initialisation.
  static LogState s;
  return s;
}

spdlog::level::level_enum toSpd(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: return spdlog::level::err;
  }
  return spdlog::level::info;
}

}  // namespace

void Log::write(LogLevel level, std::string_view text) {
  LogState& s = state();
  if (level == LogLevel::Error) ++s.errors;
  for (LogCapture* capture : s.captures) capture->lines_.push_back({level, std::string(text)});
  // The text goes in as an argument, not as the format, so braces in it print as they are.
  if (level >= s.consoleLevel) s.console->log(toSpd(level), "{}", text);
}

void Log::setConsoleLevel(LogLevel level) { state().consoleLevel = level; }

bool Log::writes(LogLevel level) {
  const LogState& s = state();
  // With the console at Error and no capture attached, a warning gives false and its caller can
  // skip formatting.
  return level == LogLevel::Error || level >= s.consoleLevel || !s.captures.empty();
}

std::size_t Log::errorCount() { return state().errors; }

LogCapture::LogCapture() { state().captures.push_back(this); }

LogCapture::~LogCapture() {
  auto& captures = state().captures;
  captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

bool LogCapture::contains(std::string_view fragment) const { return count(fragment) > 0; }

// Counts lines, not occurrences: a line holding the fragment twice adds one.
std::size_t LogCapture::count(std::string_view fragment) const {
  return static_cast<std::size_t>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) {
    return l.text.find(fragment) != std::string::npos;
  }));
}

std::size_t LogCapture::count(LogLevel level) const {
  return static_cast<std::size_t>(
      std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.level == level; }));
}

std::string LogCapture::text() const {
  std::string out;
  for (const LogLine& l : lines_) {
    out += l.level == LogLevel::Error ? "[error] " : l.level == LogLevel::Warning ? "[warning] " : "[info] ";
    out += l.text;
    out += '\n';
  }
  return out;
}

}  // namespace zq
