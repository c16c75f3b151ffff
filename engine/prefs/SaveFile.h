// The save file of the preference store in its folder, with a backup and a temporary file:
//
//   prefs.txt      the current save
//   prefs.txt.bak  the save before it, kept until a newer one is in place
//   prefs.txt.tmp  a save being written; removed at start-up when a crash left it
//
// A write goes to the temporary file, which is synced, then the current save becomes the backup
// and the temporary file becomes the current save, then the folder is synced. At every moment
// the folder holds a whole current save, or no current save and a whole backup.
#pragma once

#include "engine/prefs/FileOps.h"
#include "engine/prefs/SaveFileCodec.h"

#include <string>
#include <string_view>

namespace zq {

class SaveFile {
 public:
  static constexpr std::string_view kFileName = "prefs.txt";

  /// `files` must outlive this object.
  SaveFile(std::string folder, FileOps& files);

  /// Creates the folder, removes a stale temporary file and reads the newest good save: the
  /// current one, else the backup. A damaged or unreadable copy is renamed aside and reported.
  /// `out` is empty when no good copy exists.
  void load(SaveFileCodec::Entries& out);

  /// Replaces the save with `text` as described above. Returns false when a step failed; the
  /// first failure is logged, later ones only once a write succeeded in between.
  bool write(std::string_view text);

  const std::string& folder() const { return folder_; }
  const std::string& mainPath() const { return mainPath_; }
  const std::string& backupPath() const { return backupPath_; }
  const std::string& tempPath() const { return tempPath_; }

 private:
  enum class ReadResult { Loaded, Absent, Damaged };
  ReadResult readCopy(const std::string& path, SaveFileCodec::Entries& out);
  void setAside(const std::string& path, std::string_view reason);
  bool fail(std::string_view step, const std::string& path, int err);

  std::string folder_;
  std::string mainPath_;
  std::string backupPath_;
  std::string tempPath_;
  FileOps& files_;
  bool failureReported_ = false;
};

}  // namespace zq
