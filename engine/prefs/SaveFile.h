// The save file of the preference store in its folder, with a backup and a temporary file:
//
//   prefs.txt      the current save
//   prefs.txt.bak  the save before it, kept until a newer one is in place
//   prefs.txt.tmp  a save being written; removed at start-up when a crash left it
//
// A write goes to the temporary file, which is synced, then the current save becomes the backup
// and the temporary file becomes the current save, then the folder is synced. At every moment
// the folder holds a whole current save, or no current save and a whole backup.
//
// One copy of the game at a time owns the folder, through an exclusive lock taken at load and
// held for the life of this object. A second copy reads the newest good save but never writes,
// renames or removes anything in the folder.
#pragma once

#include "engine/prefs/FileOps.h"
#include "engine/prefs/SaveFileCodec.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace zq {

class SaveFile {
 public:
  static constexpr std::string_view kFileName = "prefs.txt";

  /// The largest save read or written, far above any real one, so that a huge file cannot
  /// exhaust memory at start-up.
  static constexpr std::size_t kMaxBytes = std::size_t{16} << 20;

  /// `files` must outlive this object.
  SaveFile(std::string folder, FileOps& files);
  ~SaveFile();
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  /// Creates the folder, takes its lock, removes a stale temporary file and reads the newest good
  /// save: the current one, else the backup. A damaged or unreadable copy, or one that is not a
  /// regular file, is renamed aside and reported. `out` is empty when no good copy exists.
  void load(SaveFileCodec::Entries& out);

  /// False after load() when another copy of the game owns the folder (reported once, then);
  /// write() must not be called.
  bool ownsFolder() const { return ownsFolder_; }

  /// Replaces the save with `text` as described above. Returns false when a step failed; the
  /// first failure is logged, later ones only once a write succeeded in between. A current save
  /// that is a symbolic link is not replaced: the write fails and says so.
  bool write(std::string_view text);

  const std::string& folder() const { return folder_; }
  const std::string& mainPath() const { return mainPath_; }
  const std::string& backupPath() const { return backupPath_; }
  const std::string& tempPath() const { return tempPath_; }

 private:
  enum class ReadResult { Loaded, Absent, Damaged };
  ReadResult readCopy(const std::string& path, SaveFileCodec::Entries& out);
  void setAside(const std::string& path, std::string_view reason);
  bool fail(std::string_view step, const std::string& path, std::string_view reason);
  void takeLock();

  std::string folder_;
  std::string mainPath_;
  std::string backupPath_;
  std::string tempPath_;
  FileOps& files_;
  int lockFd_ = -1;
  bool ownsFolder_ = true;
  bool failureReported_ = false;
};

}  // namespace zq
