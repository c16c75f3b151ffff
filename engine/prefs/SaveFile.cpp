#include "engine/prefs/SaveFile.h"

#include "engine/log/Log.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>

namespace zq {

SaveFile::SaveFile(std::string folder, FileOps& files)
    : folder_(std::move(folder)),
      mainPath_(folder_ + "/" + std::string(kFileName)),
      backupPath_(mainPath_ + ".bak"),
      tempPath_(mainPath_ + ".tmp"),
      files_(files) {}

SaveFile::~SaveFile() {
  if (lockFd_ >= 0) files_.unlockFolder(lockFd_);
}

void SaveFile::takeLock() {
  const int err = files_.lockFolder(folder_, lockFd_);
  if (err == EWOULDBLOCK) {
    ownsFolder_ = false;
    Log::warning("Another copy of the game is using the save folder {}; this one plays on without saving", folder_);
  } else if (err != 0) {
    // A file system without locks: saving as before beats not saving at all.
    Log::warning("Cannot lock the save folder {} ({}); a second copy of the game could overwrite this one's saves",
                 folder_, std::strerror(err));
  }
}

void SaveFile::load(SaveFileCodec::Entries& out) {
  out.clear();
  if (const int err = files_.makeFolder(folder_); err != 0) {
    fail("create the save folder", folder_, std::strerror(err));
    return;
  }
  takeLock();
  // A temporary file is never a save: it was being written when the app died (or, without the
  // lock, is being written by the copy that has it).
  if (ownsFolder_ && files_.exists(tempPath_)) files_.remove(tempPath_);

  const ReadResult main = readCopy(mainPath_, out);
  if (main == ReadResult::Loaded) return;
  const ReadResult backup = readCopy(backupPath_, out);
  if (backup == ReadResult::Loaded) {
    Log::info("Preferences loaded from the backup {}", backupPath_);
    return;
  }
  // A damaged copy was reported already.
  Log::info("No {}saved preferences in {}; starting empty",
            main == ReadResult::Absent && backup == ReadResult::Absent ? "" : "good ", folder_);
}

SaveFile::ReadResult SaveFile::readCopy(const std::string& path, SaveFileCodec::Entries& out) {
  std::string text;
  const int err = files_.readFile(path, kMaxBytes, text);
  if (err == ENOENT) return ReadResult::Absent;
  if (err == FileOps::kNotRegularFile) {
    setAside(path, "not a regular file");
  } else if (err == EFBIG) {
    setAside(path, fmt::format("larger than {} bytes", kMaxBytes));
  } else if (err != 0) {
    setAside(path, std::strerror(err));
  } else {
    std::string reason;
    if (SaveFileCodec::decode(text, out, reason)) return ReadResult::Loaded;
    setAside(path, reason);
  }
  return ReadResult::Damaged;
}

void SaveFile::setAside(const std::string& path, std::string_view reason) {
  if (!ownsFolder_) {
    Log::warning("Saved preferences {} are damaged ({}); left for the copy of the game that owns the folder", path,
                 reason);
    return;
  }
  // Keep the damaged copy for inspection, under the first free name.
  std::string aside = path + ".damaged";
  for (int n = 2; files_.exists(aside); ++n) aside = path + ".damaged." + std::to_string(n);
  if (const int err = files_.rename(path, aside); err != 0) {
    Log::warning("Saved preferences {} are damaged ({}) and could not be set aside ({}); ignoring them", path,
                 reason, std::strerror(err));
    return;
  }
  Log::warning("Saved preferences {} are damaged ({}); kept as {}", path, reason, aside);
}

bool SaveFile::fail(std::string_view step, const std::string& path, std::string_view reason) {
  if (!failureReported_) {
    Log::error("Cannot {} {} ({}); preferences stay in memory until a save succeeds", step, path, reason);
    failureReported_ = true;
  }
  return false;
}

bool SaveFile::write(std::string_view text) {
  // What could not be read back must not replace a save that can.
  if (text.size() > kMaxBytes) return fail("write", tempPath_, std::strerror(EFBIG));
  // Someone put the link there on purpose; renaming over it would cut it without a word.
  if (files_.isLink(mainPath_)) {
    return fail("save over", mainPath_, "a symbolic link; put the file it points to in its place to save again");
  }
  int fd = -1;
  if (const int err = files_.openForWrite(tempPath_, fd); err != 0) return fail("create", tempPath_, std::strerror(err));
  int err = files_.write(fd, text);
  const char* step = "write";
  if (err == 0) {
    err = files_.sync(fd);
    step = "sync";
  }
  const int closeErr = files_.close(fd);
  if (err == 0 && closeErr != 0) {
    err = closeErr;
    step = "close";
  }
  if (err != 0) {
    files_.remove(tempPath_);
    return fail(step, tempPath_, std::strerror(err));
  }

  // The current save becomes the backup. With no current save (a crash between the two renames,
  // or a first save) the backup already is the newest good copy and stays.
  int e = files_.rename(mainPath_, backupPath_);
  if (e == EISDIR) {
    // A folder in the backup's place would block every save.
    setAside(backupPath_, "a folder");
    e = files_.rename(mainPath_, backupPath_);
  }
  if (e != 0 && e != ENOENT) {
    files_.remove(tempPath_);
    return fail(fmt::format("back up {} as", mainPath_), backupPath_, std::strerror(e));
  }
  if (const int r = files_.rename(tempPath_, mainPath_); r != 0) {
    files_.remove(tempPath_);
    return fail("replace", mainPath_, std::strerror(r));
  }
  if (const int s = files_.syncFolder(folder_); s != 0) return fail("sync the folder", folder_, std::strerror(s));

  if (failureReported_) {
    Log::info("Preferences saved to {} again", mainPath_);
    failureReported_ = false;
  }
  return true;
}

}  // namespace zq
