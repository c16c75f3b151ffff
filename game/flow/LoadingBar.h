// A loading screen's bar: a Filled image whose fill follows the running background scene load
// (0 to 1), and an optional label with the percentage.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zq {

class LoadingBar : public Component {
 public:
  Ref<Image> fill;
  Ref<Text> percent;

  void update() override;

  /// The fill shown last (0 to 1).
  float shown() const { return shown_; }

  static void describe(Describer<LoadingBar>& d);

 private:
  float shown_ = -1.0f;
};

}  // namespace zq
