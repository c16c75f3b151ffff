// FileOps that passes calls to the real file system, except that a chosen call fails: the Nth
// call of one operation, once or from then on. A failing write first writes half of its data,
// as a full disk would.
#pragma once

#include "engine/prefs/FileOps.h"
#include "engine/prefs/PosixFileOps.h"

#include <array>
#include <cerrno>
#include <cstddef>

namespace zq::test {

enum class FileOp { Open, Write, Sync, Close, Rename, SyncFolder, Read, Count };

const char* fileOpName(FileOp op);

class FailingFileOps final : public FileOps {
 public:
  explicit FailingFileOps(FileOps& real = PosixFileOps::instance()) : real_(real) {}

  /// The `nth` call of `op` from now (1 = the next) fails with `err`; with `forGood`, every
  /// later call of `op` fails too.
  void failAt(FileOp op, int nth, bool forGood, int err = EIO);
  /// Calls of `op` so far.
  int calls(FileOp op) const { return calls_[index(op)]; }
  /// Calls that were made to fail so far.
  int failures() const { return failures_; }

  int openForWrite(const std::string& path, int& fd) override;
  int write(int fd, std::string_view data) override;
  int sync(int fd) override;
  int close(int fd) override;
  int rename(const std::string& from, const std::string& to) override;
  int syncFolder(const std::string& folder) override;
  int readFile(const std::string& path, std::size_t maxBytes, std::string& out) override;
  int remove(const std::string& path) override { return real_.remove(path); }
  bool exists(const std::string& path) override { return real_.exists(path); }
  bool isLink(const std::string& path) override { return real_.isLink(path); }
  int makeFolder(const std::string& folder) override { return real_.makeFolder(folder); }
  int lockFolder(const std::string& folder, int& fd) override { return real_.lockFolder(folder, fd); }
  void unlockFolder(int fd) override { real_.unlockFolder(fd); }

 private:
  static std::size_t index(FileOp op) { return static_cast<std::size_t>(op); }
  // Counts the call; returns the errno to fail it with, or 0.
  int next(FileOp op);

  FileOps& real_;
  std::array<int, static_cast<std::size_t>(FileOp::Count)> calls_{};
  FileOp failOp_ = FileOp::Count;
  int failFrom_ = 0;  // call number (1-based) that fails first
  bool forGood_ = false;
  int err_ = 0;
  int failures_ = 0;
};

}  // namespace zq::test
