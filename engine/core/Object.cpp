#include "engine/core/Object.h"

namespace zq {
namespace {

struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 1;  // 0 is never a live generation, so a default Ref is empty
};

struct HandleTable {
  std::vector<Slot> slots{Slot{}};  // slot 0 stays empty: the null handle
  std::vector<std::uint32_t> freeSlots;
};

HandleTable& table() {
  static HandleTable t;
  return t;
}

}  // namespace

Object::Object() {
  HandleTable& t = table();
  if (!t.freeSlots.empty()) {
    slot_ = t.freeSlots.back();
    t.freeSlots.pop_back();
  } else {
    slot_ = static_cast<std::uint32_t>(t.slots.size());
    t.slots.push_back(Slot{});
    // Room for every slot to be free at once, so a destructor never allocates.
    if (t.freeSlots.capacity() < t.slots.capacity()) t.freeSlots.reserve(t.slots.capacity());
  }
  t.slots[slot_].object = this;
  generation_ = t.slots[slot_].generation;
}

Object::~Object() {
  HandleTable& t = table();
  Slot& s = t.slots[slot_];
  s.object = nullptr;
  if (++s.generation == 0) s.generation = 1;
  t.freeSlots.push_back(slot_);
}

Object* Object::resolve(std::uint32_t slot, std::uint32_t generation) {
  HandleTable& t = table();
  if (slot == 0 || slot >= t.slots.size()) return nullptr;
  const Slot& s = t.slots[slot];
  return s.generation == generation ? s.object : nullptr;
}

}  // namespace zq
