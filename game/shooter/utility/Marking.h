// A mark on a world object that the player's modules look for: what may be grabbed, ladders,
// water and the surface where the player enters water.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq::Strikeframe::Utility {

enum class MarkItem { Grab = 0, Ladder = 1, Water = 2, EnterWater = 3 };

class Marking : public Component {
 public:
  MarkItem markItem = MarkItem::Grab;

  MarkItem GetMark() const { return markItem; }
  bool CompareMark(MarkItem mark) const { return markItem == mark; }

  static void describe(Describer<Marking>& d) { d.field("markItem", &Marking::markItem); }
};

}  // namespace zq::Strikeframe::Utility
