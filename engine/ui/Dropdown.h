// A choice from a list of options. A click opens the list below the widget (one row per
// option, each as tall as the widget); while it is open the next press anywhere goes to it: on
// a row it chooses that option, elsewhere it only closes the list. Choosing a different
// option (pointer, code or bound event) calls onValueChanged with its index.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/ValueEvent.h"

namespace zq {

class Dropdown : public Selectable, public PointerClickHandler {
 public:
  std::vector<std::string> options;
  /// Shows the chosen option's text.
  Ref<Text> captionText;
  IntEvent onValueChanged;

  int value() const { return value_; }
  /// Chooses option `index` (clamped to the options); onValueChanged runs when it changed.
  void setValue(int index);
  void setValueWithoutNotify(int index);
  /// Writes the chosen option's text into captionText.
  void refreshShownValue();

  bool isExpanded() const { return expanded_; }
  void show();
  void hide();
  /// The screen rectangle of option row `index` while the list is open (pixels).
  UiRect optionRect(int index) const;
  /// The row under `screenPoint`, or -1.
  int optionAt(glm::vec2 screenPoint) const;

  void awake() override;
  void onDisable() override;
  void onPointerClick(PointerEventData& e) override;

  static void describe(Describer<Dropdown>& d);

 private:
  int value_ = 0;
  bool expanded_ = false;
};

}  // namespace zq
