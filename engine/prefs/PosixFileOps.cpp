#include "engine/prefs/PosixFileOps.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>

namespace zq {
namespace {

// A write past the file-size limit (RLIMIT_FSIZE) raises SIGXFSZ, which by default ends the
// process without a word. Ignored, the write fails with EFBIG and the save reports it like a full
// disk. A handler the program installed itself is left alone.
bool ignoreFileSizeSignal() {
  struct sigaction current {};
  if (::sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    ::sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, nullptr);
  }
  return true;
}

}  // namespace

PosixFileOps& PosixFileOps::instance() {
  static PosixFileOps ops;
  return ops;
}

int PosixFileOps::openForWrite(const std::string& path, int& fd) {
  static const bool fileSizeSignalIgnored = ignoreFileSizeSignal();
  (void)fileSizeSignalIgnored;
  do {
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  } while (fd < 0 && errno == EINTR);
  return fd < 0 ? errno : 0;
}

int PosixFileOps::write(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

int PosixFileOps::sync(int fd) {
  int r;
  do {
    r = ::fsync(fd);
  } while (r != 0 && errno == EINTR);
  return r == 0 ? 0 : errno;
}

int PosixFileOps::close(int fd) {
  // No retry on EINTR: the descriptor is released either way on Linux.
  return ::close(fd) == 0 ? 0 : errno;
}

int PosixFileOps::rename(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int PosixFileOps::syncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  int err = sync(fd);
  // Some file systems cannot sync a folder; their renames are durable by other means.
  if (err == EINVAL || err == ENOTSUP) err = 0;
  ::close(fd);
  return err;
}

int PosixFileOps::readFile(const std::string& path, std::size_t maxBytes, std::string& out) {
  out.clear();
  // Looked at before opening: opening a FIFO waits for a writer, and a device may act on open.
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return errno;
  if (!S_ISREG(st.st_mode)) return kNotRegularFile;
  if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) return EFBIG;
  int fd;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return errno;
  // The path may have been replaced since the look above.
  int err = ::fstat(fd, &st) != 0 ? errno : !S_ISREG(st.st_mode) ? kNotRegularFile : 0;
  char buffer[16384];
  while (err == 0) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      err = errno;
      break;
    }
    if (n == 0) break;
    if (out.size() + static_cast<std::size_t>(n) > maxBytes) {
      err = EFBIG;  // grew while being read
      break;
    }
    out.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  if (err != 0) out.clear();
  return err;
}

int PosixFileOps::remove(const std::string& path) { return ::unlink(path.c_str()) == 0 ? 0 : errno; }

bool PosixFileOps::exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

bool PosixFileOps::isLink(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

int PosixFileOps::makeFolder(const std::string& folder) {
  // Create each missing prefix in turn, like mkdir -p.
  for (std::size_t pos = 1; pos <= folder.size(); ++pos) {
    if (pos != folder.size() && folder[pos] != '/') continue;
    const std::string prefix = folder.substr(0, pos);
    if (::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) return errno;
  }
  struct stat st;
  if (::stat(folder.c_str(), &st) != 0) return errno;
  return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
}

int PosixFileOps::lockFolder(const std::string& folder, int& fd) {
  do {
    fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return errno;
  // flock, not fcntl locks: those belong to the process and would go with any descriptor of the
  // folder it closes.
  int r;
  do {
    r = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (r != 0 && errno == EINTR);
  if (r == 0) return 0;
  const int err = errno;
  ::close(fd);
  fd = -1;
  return err;
}

void PosixFileOps::unlockFolder(int fd) { ::close(fd); }

}  // namespace zq
