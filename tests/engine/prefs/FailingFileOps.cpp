/*
 * Passes file operations on to a real implementation while counting them, and makes a chosen one
 * return an error. A test arms one operation with failAt; each wrapper then asks next() whether
 * this call is to fail, where 0 means carry on. Just one operation is armed at a time, as a new
 * failAt replaces the last.
 */
#include "FailingFileOps.h"

namespace zq::test {

const char* fileOpName(FileOp op) {
  switch (op) {
    case FileOp::Open: return "open";
    case FileOp::Write: return "write";
    case FileOp::Sync: return "sync";
    case FileOp::Close: return "close";
    case FileOp::Rename: return "rename";
    case FileOp::SyncFolder: return "syncFolder";
    case FileOp::Read: return "read";
    case FileOp::Count: break;
  }
  return "?";
}

void FailingFileOps::failAt(FileOp op, int nth, bool forGood, int err) {
  failOp_ = op;
  // Counts from now: after 3 writes, nth = 1 fails the 4th. err must be non-zero, since the
  // wrappers read 0 as success.
  failFrom_ = calls(op) + nth;
  forGood_ = forGood;
  err_ = err;
}

int FailingFileOps::next(FileOp op) {
  // Counted before the check, so operations that are not armed keep their numbers too.
  const int call = ++calls_[index(op)];
  if (op != failOp_) return 0;
  if (call == failFrom_ || (forGood_ && call > failFrom_)) {
    ++failures_;
    return err_;
  }
  return 0;
}

int FailingFileOps::openForWrite(const std::string& path, int& fd) {
  if (const int err = next(FileOp::Open)) return err;
  return real_.openForWrite(path, fd);
}

int FailingFileOps::write(int fd, std::string_view data) {
  if (const int err = next(FileOp::Write)) {
    // Leaves the first half of the data in the file, as an interrupted write would.
    real_.write(fd, data.substr(0, data.size() / 2));
    return err;
  }
  return real_.write(fd, data);
}

int FailingFileOps::sync(int fd) {
  if (const int err = next(FileOp::Sync)) return err;
  return real_.sync(fd);
}

int FailingFileOps::close(int fd) {
  // The descriptor is released even when close reports an error.
  const int realErr = real_.close(fd);
  if (const int err = next(FileOp::Close)) return err;
  return realErr;
}

int FailingFileOps::rename(const std::string& from, const std::string& to) {
  if (const int err = next(FileOp::Rename)) return err;
  return real_.rename(from, to);
}

int FailingFileOps::syncFolder(const std::string& folder) {
  if (const int err = next(FileOp::SyncFolder)) return err;
  return real_.syncFolder(folder);
}

int FailingFileOps::readFile(const std::string& path, std::size_t maxBytes, std::string& out) {
  if (const int err = next(FileOp::Read)) {
    out.clear();
    return err;
  }
  return real_.readFile(path, maxBytes, out);
}

}  // namespace zq::test
