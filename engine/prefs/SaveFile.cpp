#include "engine/prefs/SaveFile.h"

#include "engine/log/Log.h"

#include <cerrno>
#include <cstring>

namespace zq {

SaveFile::SaveFile(std::string folder, FileOps& files)
    : folder_(std::move(folder)),
      mainPath_(folder_ + "/" + std::string(kFileName)),
      backupPath_(mainPath_ + ".bak"),
      tempPath_(mainPath_ + ".tmp"),
      files_(files) {}

void SaveFile::load(SaveFileCodec::Entries& out) {
  out.clear();
  if (const int err = files_.makeFolder(folder_); err != 0) {
    fail("create the save folder", folder_, err);
    return;
  }
  // A temporary file is never a save: it was being written when the app died.
  if (files_.exists(tempPath_)) files_.remove(tempPath_);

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
  const int err = files_.readFile(path, text);
  if (err == ENOENT) return ReadResult::Absent;
  if (err != 0) {
    setAside(path, std::strerror(err));
    return ReadResult::Damaged;
  }
  std::string reason;
  if (!SaveFileCodec::decode(text, out, reason)) {
    setAside(path, reason);
    return ReadResult::Damaged;
  }
  return ReadResult::Loaded;
}

void SaveFile::setAside(const std::string& path, std::string_view reason) {
  // Keep the damaged copy for inspection, under the first free name.
  std::string aside = path + ".damaged";
  for (int n = 2; files_.exists(aside) && n <= 100; ++n) aside = path + ".damaged." + std::to_string(n);
  if (const int err = files_.rename(path, aside); err != 0) {
    Log::warning("Saved preferences {} are damaged ({}) and could not be set aside ({}); ignoring them", path,
                 reason, std::strerror(err));
    return;
  }
  Log::warning("Saved preferences {} are damaged ({}); kept as {}", path, reason, aside);
}

bool SaveFile::fail(std::string_view step, const std::string& path, int err) {
  if (!failureReported_) {
    Log::error("Cannot {} {} ({}); preferences stay in memory until a save succeeds", step, path,
               std::strerror(err));
    failureReported_ = true;
  }
  return false;
}

bool SaveFile::write(std::string_view text) {
  int fd = -1;
  if (const int err = files_.openForWrite(tempPath_, fd); err != 0) return fail("create", tempPath_, err);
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
    return fail(step, tempPath_, err);
  }

  // The current save becomes the backup. With no current save (a crash between the two renames,
  // or a first save) the backup already is the newest good copy and stays.
  if (const int e = files_.rename(mainPath_, backupPath_); e != 0 && e != ENOENT) {
    files_.remove(tempPath_);
    return fail("back up", mainPath_, e);
  }
  if (const int e = files_.rename(tempPath_, mainPath_); e != 0) {
    files_.remove(tempPath_);
    return fail("replace", mainPath_, e);
  }
  if (const int e = files_.syncFolder(folder_); e != 0) return fail("sync the folder", folder_, e);

  if (failureReported_) {
    Log::info("Preferences saved to {} again", mainPath_);
    failureReported_ = false;
  }
  return true;
}

}  // namespace zq
