// Base of everything a handle can name: scene objects and components. Each live Object owns
// a slot in a process-wide table; the slot's generation changes when the Object dies, so a
// Ref made earlier reads as empty instead of dangling.
#pragma once

#include <cstdint>
#include <vector>

namespace zq {

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::uint32_t handleSlot() const { return slot_; }
  std::uint32_t handleGeneration() const { return generation_; }

  /// The live Object in `slot` if its generation still matches, else nullptr.
  static Object* resolve(std::uint32_t slot, std::uint32_t generation);

 private:
  std::uint32_t slot_;
  std::uint32_t generation_;
};

}  // namespace zq
