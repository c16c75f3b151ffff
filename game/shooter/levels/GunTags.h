// The tags of the spawned gun players: the rest of the shooter tells which gun is carried by
// looking each tag up in the scene. Indices follow the gun list: 0-9 the plain guns ("Player",
// "Player2" ... "Player10"), 10 the sniper, 11-14 the special guns.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/Tags.h"

namespace zq {
class SceneObject;
class World;
}  // namespace zq

namespace zq::Strikeframe::guntag {

inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Player2 = "Player2";
inline constexpr std::string_view Player3 = "Player3";
inline constexpr std::string_view Player4 = "Player4";
inline constexpr std::string_view Player5 = "Player5";
inline constexpr std::string_view Player6 = "Player6";
inline constexpr std::string_view Player7 = "Player7";
inline constexpr std::string_view Player8 = "Player8";
inline constexpr std::string_view Player9 = "Player9";
inline constexpr std::string_view Player10 = "Player10";
inline constexpr std::string_view Snipers = "Snipers";
inline constexpr std::string_view SpecialPlayer = "SpecialPlayer";
inline constexpr std::string_view SpecialPlayer2 = "SpecialPlayer2";
inline constexpr std::string_view SpecialPlayer3 = "SpecialPlayer3";
inline constexpr std::string_view SpecialPlayer4 = "SpecialPlayer4";

/// The plain guns in order: entry n is gun n + 1 ("Player" is gun 1).
inline constexpr std::array<std::string_view, 10> kPlain = {Player,  Player2, Player3, Player4, Player5,
                                                            Player6, Player7, Player8, Player9, Player10};
inline constexpr std::array<std::string_view, 4> kSpecial = {SpecialPlayer, SpecialPlayer2, SpecialPlayer3,
                                                             SpecialPlayer4};
/// Every gun tag.
inline constexpr std::array<std::string_view, 15> kAll = {
    Player,  Player2, Player3,  Player4, Player5,       Player6,        Player7,       Player8,
    Player9, Player10, Snipers, SpecialPlayer, SpecialPlayer2, SpecialPlayer3, SpecialPlayer4};

/// The gun tags' numbers (Tags.h), in the order of kAll.
const std::array<TagId, 15>& ids();
/// The number of a gun tag (kNoTag for another text).
TagId idOf(std::string_view tag);

/// An active object carrying `tag`, or null.
SceneObject* find(const World& world, TagId tag);
inline SceneObject* find(const World& world, std::string_view tag) { return find(world, idOf(tag)); }
inline bool present(const World& world, TagId tag) { return find(world, tag) != nullptr; }
inline bool present(const World& world, std::string_view tag) { return find(world, tag) != nullptr; }
/// True for one of the fifteen gun tags.
bool isGunTag(std::string_view tag);
/// The plain gun carried, 1 ("Player") to 10 ("Player10"); 0 when no plain gun is present.
int plainGunNumber(const World& world);
/// Takes every gun-tagged object out of play now (deactivated, so tag lookups no longer see
/// it) and destroys it at the end of the frame.
void removeAll(World& world);
/// Takes one object out of play the same way; a null one is skipped.
void remove(World& world, SceneObject* object);

}  // namespace zq::Strikeframe::guntag
