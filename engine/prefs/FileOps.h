// The file-system calls the save file makes. Kept behind an interface so that tests can make any
// one of them fail and check that the save on disk stays whole.
#pragma once

#include <cerrno>
#include <cstddef>
#include <string>
#include <string_view>

namespace zq {

/// Every call returns 0 on success, else the errno value of the failure.
class FileOps {
 public:
  virtual ~FileOps() = default;

  /// Creates `path`, or empties it, for writing (mode 0600); sets `fd`.
  virtual int openForWrite(const std::string& path, int& fd) = 0;
  /// Writes all of `data` at the end of `fd`, retrying short writes.
  virtual int write(int fd, std::string_view data) = 0;
  /// Forces the written data of `fd` to the device.
  virtual int sync(int fd) = 0;
  virtual int close(int fd) = 0;
  /// Replaces `to` with `from` in one step.
  virtual int rename(const std::string& from, const std::string& to) = 0;
  /// Forces the folder's entries (after renames) to the device.
  virtual int syncFolder(const std::string& folder) = 0;

  /// Reads the whole of `path` into `out` when it is a regular file (a link is followed) of at
  /// most `maxBytes`. ENOENT when nothing is there; kNotRegularFile, without opening it, for a
  /// folder, FIFO, device or socket; EFBIG when it holds more than `maxBytes`.
  virtual int readFile(const std::string& path, std::size_t maxBytes, std::string& out) = 0;
  virtual int remove(const std::string& path) = 0;
  /// True when something (a link included, whether or not it leads anywhere) is at `path`.
  virtual bool exists(const std::string& path) = 0;
  /// True when `path` itself is a symbolic link.
  virtual bool isLink(const std::string& path) = 0;
  /// Creates `folder` and its missing parents; 0 when it already exists.
  virtual int makeFolder(const std::string& folder) = 0;

  /// Takes an exclusive lock on `folder` against other processes, held until unlockFolder(fd);
  /// EWOULDBLOCK at once when another process holds it.
  virtual int lockFolder(const std::string& folder, int& fd) = 0;
  virtual void unlockFolder(int fd) = 0;

  /// What readFile() returns for a path that is not a regular file.
  static constexpr int kNotRegularFile = EINVAL;
};

}  // namespace zq
