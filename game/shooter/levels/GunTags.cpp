/*
 * Resolves gun tags to interned numbers and uses them to find, identify and remove the gun objects
 * in a scene. Lookups by text go through idOf, which uses the table in ids() for gun tags and the
 * general tag table for other text.
 */
#include "game/shooter/levels/GunTags.h"

#include <algorithm>

#include "engine/core/World.h"

namespace zq::Strikeframe::guntag {

const std::array<TagId, 15>& ids() {
  // Built on the first call and kept; slot i holds the number of kAll[i], so the two orders must
  // stay the same.
  static const std::array<TagId, 15> numbers = [] {
    std::array<TagId, 15> out{};
    for (std::size_t i = 0; i < kAll.size(); ++i) out[i] = Tags::intern(kAll[i]);
    return out;
  }();
  return numbers;
}

TagId idOf(std::string_view tag) {
  const auto it = std::find(kAll.begin(), kAll.end(), tag);
  // "Snipers" sits at position 10 of kAll, so it yields ids()[10].
  return it == kAll.end() ? Tags::find(tag) : ids()[static_cast<std::size_t>(it - kAll.begin())];
}

SceneObject* find(const World& world, TagId tag) { return tag == kNoTag ? nullptr : world.findWithTag(tag); }

bool isGunTag(std::string_view tag) { return std::find(kAll.begin(), kAll.end(), tag) != kAll.end(); }

int plainGunNumber(const World& world) {
  // kAll starts with the plain guns in their order.
  for (std::size_t i = 0; i < kPlain.size(); ++i) {
    if (present(world, ids()[i])) return static_cast<int>(i) + 1;
  }
  return 0;
}

void remove(World& world, SceneObject* object) {
  if (!object) return;
  object->setActive(false);
  world.destroy(*object);
}

void removeAll(World& world) {
  for (std::string_view tag : kAll) {
    for (SceneObject* gun : world.findAllWithTag(tag)) remove(world, gun);
  }
}

}  // namespace zq::Strikeframe::guntag
