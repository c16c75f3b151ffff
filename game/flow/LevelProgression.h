// The play scene's five progress dots and their number labels: the dots before the current
// level of its group of five show as passed, the current one is highlighted, and the labels
// number the group ("1" to "5" for levels 1 to 5, "6" to "10" for 6 to 10). Dots after the
// current one keep their scene state.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zq {

class LevelProgression : public Component {
 public:
  /// The first to wake while empty.
  static Ref<LevelProgression> instance;

  /// The five dots.
  std::vector<Ref<Image>> levels;
  /// The five number labels.
  std::vector<Ref<Text>> levelText;
  /// The level played, counted from 1.
  int currentLevel = 0;
  /// The five highlight images.
  std::vector<Ref<Image>> selectedImage;
  /// The sprite of a passed dot.
  std::string previousImage;
  Ref<SceneObject> rateusPopUp;
  bool isTutorial = false;

  static constexpr int kDots = 5;

  void awake() override;
  void start() override;

  /// Highlights dot `ID`.
  void UIChange(int ID);
  /// Shows dot `ID` as passed.
  void UIReset(int ID);
  void setLevelText();
  /// The level's place in its group of five (0 for the fifth).
  float SetLevel() const { return static_cast<float>(currentLevel % kDots); }
  /// The group of five the level is in, counted from 0 (the fifth of a group counts in the next).
  float setText() const { return static_cast<float>(currentLevel / kDots); }

  static void describe(Describer<LevelProgression>& d);
};

}  // namespace zq
