/*
 * Gives the online services their shared file access: where they may write, an atomic replace and
 * a bounded read. Errors from the file layer are numbers with 0 for success.
 */
#include "engine/online/ServiceFiles.h"

#include <cstring>
#include <filesystem>

#include "engine/core/World.h"
#include "engine/prefs/PosixFileOps.h"
#include "engine/prefs/PreferenceStore.h"

namespace zq::service_files {

std::string ownedSaveFolder(World& world) {
  const SaveFile* file = world.prefs().saveFile();
  return file && file->ownsFolder() ? file->folder() : std::string();
}

bool writeAtomically(const std::string& path, std::string_view text, std::string& error) {
  FileOps& files = PosixFileOps::instance();
  const std::string folder = std::filesystem::path(path).parent_path().string();
  // The temporary file sits beside its target because a rename cannot cross file systems.
  const std::string temp = path + ".tmp";
  int fd = -1;
  int err = files.makeFolder(folder);
  if (err == 0) err = files.openForWrite(temp, fd);
  if (err == 0) {
    err = files.write(fd, text);
    if (err == 0) err = files.sync(fd);
    // Closed even after a failed write or sync, with the earlier error kept as the one reported.
    const int closed = files.close(fd);
    if (err == 0) err = closed;
  }
  if (err == 0) err = files.rename(temp, path);
  // Makes the rename itself durable. If only this step fails, the result is false although the new
  // text is in place.
  if (err == 0) err = files.syncFolder(folder);
  if (err != 0) {
    if (fd >= 0) files.remove(temp);
    error = path + ": " + std::strerror(err);
    return false;
  }
  return true;
}

bool readSmall(const std::string& path, std::size_t maxBytes, std::string& out) {
  return PosixFileOps::instance().readFile(path, maxBytes, out) == 0;
}

}  // namespace zq::service_files
