// The hub's "+10" advert button: records that it was pressed.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class Ad_Diamonds : public Component {
 public:
  bool isdiamondsClicked = false;

  /// "IsToGet_10_Clicked" = 1; keeps `value`.
  void OnDiamondsWatchAdClicked(bool value);

  static void describe(Describer<Ad_Diamonds>& d);
};

}  // namespace zq
