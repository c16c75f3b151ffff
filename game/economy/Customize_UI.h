// The skin panel's root: collects the panel's buttons at start and keeps its paging values
// (which nothing reads). Under --dev, holding E adds 50 000 to "Diamond" every frame.
#pragma once

#include <glm/glm.hpp>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class Button;

class Customize_UI : public Component {
 public:
  static constexpr int kDeveloperTopUp = 50'000;

  /// The panel's buttons, collected at start.
  std::vector<Ref<Button>> buttons;
  /// The panel's position at start.
  glm::vec3 Location{0.0f};
  float percentThreshold = 0.3f;
  float easing = 0.5f;
  int MaxMoves = 1;
  int currentMove = 0;

  void start() override;
  void update() override;

  static void describe(Describer<Customize_UI>& d);
};

}  // namespace zq
