// A paged help panel: Next and Previous step through the messages one at a time. Previous hides
// on the first message; Next hides from the tenth message on, whatever the list's length.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class tutorialText : public Component {
 public:
  std::vector<Ref<SceneObject>> TutorialText;
  /// The message shown.
  int ID = 0;
  Ref<SceneObject> NextButton, PreviousButton;

  /// Next hides once ID passes this (the tenth message is taken as the last).
  static constexpr int kLastNextId = 8;

  void start() override;

  void NextMessage();
  void PreviousMessage();

  static void describe(Describer<tutorialText>& d);
};

}  // namespace zq
