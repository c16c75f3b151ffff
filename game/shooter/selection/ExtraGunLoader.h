// The free range's gun: when the range wakes with no special gun in it, the special gun saved
// under "CarHD" is brought in at this object's place; the fog then takes a random bright hue.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/TypeRegistry.h"

namespace zq::Strikeframe {

class SpecialVehicleLoader : public Component {
 public:
  /// The special guns, by "CarHD".
  std::vector<TemplateRef> vehicles;

  void awake() override;

  static void describe(Describer<SpecialVehicleLoader>& d) { d.field("vehicles", &SpecialVehicleLoader::vehicles); }
};

}  // namespace zq::Strikeframe
