// FileOps on the POSIX calls of the running system.
#pragma once

#include "engine/prefs/FileOps.h"

namespace zq {

class PosixFileOps final : public FileOps {
 public:
  /// The process-wide instance (the class has no state).
  static PosixFileOps& instance();

  /// The first call makes the process ignore SIGXFSZ (unless it handles the signal itself), so
  /// that a write over the file-size limit fails with EFBIG instead of ending the process.
  int openForWrite(const std::string& path, int& fd) override;

  int write(int fd, std::string_view data) override;
  int sync(int fd) override;
  int close(int fd) override;
  int rename(const std::string& from, const std::string& to) override;
  int syncFolder(const std::string& folder) override;
  int readFile(const std::string& path, std::size_t maxBytes, std::string& out) override;
  int remove(const std::string& path) override;
  bool exists(const std::string& path) override;
  bool isLink(const std::string& path) override;
  int makeFolder(const std::string& folder) override;
  int lockFolder(const std::string& folder, int& fd) override;
  void unlockFolder(int fd) override;
};

}  // namespace zq
