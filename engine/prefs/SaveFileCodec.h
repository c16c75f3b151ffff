// Text form of the save file. A person can read and diff it; a version, the body length and a
// CRC-32 of the body let the loader tell a torn or edited file from a good one.
//
//   zqprefs version=1 length=<body bytes> crc32=<8 lower-case hex digits>\n
//   int "CamAngle" 90\n
//   float "GameVolume" 1\n
//   text "SceneToLoad" "LevelSelector"\n
//
// Keys and texts are quoted; backslash, quote, and bytes below 0x20 or equal to 0x7f are escaped
// (\\ \" \n \r \t \xHH); other bytes, UTF-8 included, are written as they are. Floats use the
// shortest decimal form that reads back to the same bits ("nan", "inf" and "-inf" included).
// Entries are sorted by key so that two saves of the same state are byte for byte equal.
#pragma once

#include "engine/prefs/PrefValue.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zq {

class SaveFileCodec {
 public:
  static constexpr int kVersion = 1;

  /// One entry to encode; the pointers must stay valid for the call.
  struct EntryRef {
    std::string_view key;
    const PrefValue* value;
  };
  using Entries = std::vector<std::pair<std::string, PrefValue>>;

  /// Replaces `out` with the file text of `entries` (sorted here, by key bytes).
  static void encode(std::vector<EntryRef>& entries, std::string& out);

  /// Parses a whole file into `out`. On failure returns false, leaves `out` empty and puts a short
  /// reason in `error` (for example "checksum mismatch" or "line 3: bad int value").
  static bool decode(std::string_view text, Entries& out, std::string& error);

  /// CRC-32 (IEEE 802.3, as zlib computes it) of `data`.
  static std::uint32_t crc32(std::string_view data);
};

}  // namespace zq
