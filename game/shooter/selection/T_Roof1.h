// The roof attachment of a gun: at start the roof numbered by the gun's "<carHD>RoofID" key
// shows and the others hide (a number outside the list hides them all).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace zq::Strikeframe {

class T_Roof1 : public Component {
 public:
  /// The gun whose choice this is.
  int carHD = 0;
  std::vector<Ref<SceneObject>> roofs;

  void start() override;

  static void describe(Describer<T_Roof1>& d) { d.field("carHD", &T_Roof1::carHD).field("roofs", &T_Roof1::roofs); }
};

}  // namespace zq::Strikeframe
