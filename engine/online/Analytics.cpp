/*
 * Appends game events to a log in the save folder, one JSON line each. The constructor settles the
 * paths once; left empty, they keep ready() false for the whole run. logEvent() builds the line,
 * and append() opens, writes and closes the file per event, so no descriptor stays open between
 * them.
 */
#include "engine/online/Analytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/online/ServiceFiles.h"

namespace zq {

Analytics::Analytics(World& world) : world_(world) {
  std::random_device device;
  session_ = fmt::format("{:08x}{:08x}", device(), device());
  const std::string folder = service_files::ownedSaveFolder(world_);
  if (folder.empty()) return;
  path_ = (std::filesystem::path(folder) / kFileName).string();
  rotatedPath_ = (std::filesystem::path(folder) / kRotatedName).string();
}

Analytics& Analytics::of(World& world) {
  if (Analytics* a = world.service<Analytics>()) return *a;
  return world.ownService(std::make_unique<Analytics>(world));
}

void Analytics::logEvent(std::string_view event, std::string_view parameter, int value) {
  ++events_;
  if (!ready()) return;
  nlohmann::ordered_json line;
  line["time"] = world_.clock().nowDateTime().isoText();
  line["session"] = session_;
  line["event"] = event;
  line[std::string(parameter)] = value;
  append(line.dump() + "\n");
}

bool Analytics::append(const std::string& line) {
  struct stat st {};
  // The size is tested with the new line counted in: 5,242,800 bytes plus a 100-byte line passes
  // 5,242,880, so the old file moves away first. With no file yet, lstat() fails and nothing
  // moves.
  if (::lstat(path_.c_str(), &st) == 0 && static_cast<std::size_t>(st.st_size) + line.size() > kRotateBytes) {
    std::rename(path_.c_str(), rotatedPath_.c_str());
  }
  // O_NOFOLLOW: a link in the file's place is not written through.
  const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
  bool ok = fd >= 0;
  const int openError = errno;
  if (ok) {
    ok = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    ::close(fd);
  }
  // Only the first failure of a run is logged; later events still try the file.
  if (!ok && !failureReported_) {
    failureReported_ = true;
    Log::warning("analytics: cannot write {}: {}", path_, std::strerror(fd >= 0 ? errno : openError));
  }
  return ok;
}

}  // namespace zq
