// Where a sound source's clip lives on disk. A clip is a file name under the sounds folder
// (content/sounds): "trap.wav" as it is, or "trap" as trap.wav, else trap.ogg. The player and
// the content checker both look clips up here, so they agree on what is missing.
#pragma once

#include <string>
#include <string_view>

namespace zq {

/// The clip's file under `soundsDir`, or empty when there is none.
std::string findSoundFile(const std::string& soundsDir, std::string_view clip);

/// The file name a missing clip was looked for under, for messages ("dir/trap.wav (or .ogg)").
std::string expectedSoundFile(const std::string& soundsDir, std::string_view clip);

}  // namespace zq
