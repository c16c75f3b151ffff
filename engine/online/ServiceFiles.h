// Files the local online services keep in the save folder (push inbox, token and topics,
// fetch history, analytics). Only the copy of the game that owns the folder writes there.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zq {

class World;

namespace service_files {

/// The save folder when the world's store saves to disk and this copy owns it, else "".
std::string ownedSaveFolder(World& world);

/// Replaces `path` with `text` in one step (a temporary file in the same folder, synced and
/// renamed over it), creating the folder when missing. False with `error` set on failure.
bool writeAtomically(const std::string& path, std::string_view text, std::string& error);

/// The whole of `path` when it is a regular file of at most `maxBytes`.
bool readSmall(const std::string& path, std::size_t maxBytes, std::string& out);

}  // namespace service_files
}  // namespace zq
