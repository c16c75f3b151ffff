// Tags interned to small integers. An object's tag is kept as its name and its number, so code
// that tests many tags (a hit asking which of 15 gun tags is in the scene) looks them up by
// number: World::findWithTag(TagId) reads a per-tag list of the scene's objects instead of
// walking the scene and comparing texts.
//
//   static const TagId kPlayer2 = Tags::intern("Player2");   // once, at start-up
//   if (world().findWithTag(kPlayer2)) ...
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zq {

using TagId = std::uint32_t;

/// The tag every object starts with.
inline constexpr TagId kUntagged = 0;
/// What Tags::find gives for a name no object or code has used.
inline constexpr TagId kNoTag = 0xFFFFFFFFu;

class Tags {
 public:
  /// The tag's number, given the first time the name is seen and the same ever after.
  static TagId intern(std::string_view name);
  /// The tag's number, or kNoTag when the name was never interned (no object carries it).
  static TagId find(std::string_view name);
  /// The name of an interned tag ("" for kNoTag or a number never given).
  static const std::string& name(TagId tag);
};

}  // namespace zq
