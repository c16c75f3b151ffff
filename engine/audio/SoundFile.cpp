/*
 * Maps clip names to files by testing the disk, and builds the matching name for messages without
 * touching it.
 */
#include "engine/audio/SoundFile.h"

#include <array>
#include <filesystem>

namespace zq {
namespace fs = std::filesystem;

namespace {

constexpr std::array<std::string_view, 2> kExtensions = {".wav", ".ogg"};

bool hasSoundExtension(std::string_view clip) {
  for (std::string_view ext : kExtensions) {
    // The name must be longer than the extension, so a bare ".wav" does not count as having one.
    if (clip.size() > ext.size() && clip.substr(clip.size() - ext.size()) == ext) return true;
  }
  return false;
}

}  // namespace

std::string findSoundFile(const std::string& soundsDir, std::string_view clip) {
  if (clip.empty()) return {};
  std::error_code ec;
  const fs::path base = fs::path(soundsDir) / std::string(clip);
  if (hasSoundExtension(clip)) return fs::is_regular_file(base, ec) ? base.string() : std::string();
  for (std::string_view ext : kExtensions) {
    fs::path candidate = base;
    // Appending keeps dots within the name: "door.open" becomes "door.open.wav", where
    // replace_extension would lose ".open".
    candidate += std::string(ext);
    if (fs::is_regular_file(candidate, ec)) return candidate.string();
  }
  return {};
}

std::string expectedSoundFile(const std::string& soundsDir, std::string_view clip) {
  const std::string base = (fs::path(soundsDir) / std::string(clip)).string();
  return hasSoundExtension(clip) ? base : base + ".wav (or .ogg)";
}

}  // namespace zq
