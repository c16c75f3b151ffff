#include "game/shooter/levels/GunTags.h"

#include <algorithm>

#include "engine/core/World.h"

namespace zq::Strikeframe::guntag {

SceneObject* find(const World& world, std::string_view tag) { return world.findWithTag(tag); }

bool isGunTag(std::string_view tag) { return std::find(kAll.begin(), kAll.end(), tag) != kAll.end(); }

int plainGunNumber(const World& world) {
  for (std::size_t i = 0; i < kPlain.size(); ++i) {
    if (present(world, kPlain[i])) return static_cast<int>(i) + 1;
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
