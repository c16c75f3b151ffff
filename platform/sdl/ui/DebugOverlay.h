// The debug overlay (F1): the frame's timings, the scene tree, and the selected object's
// transform and components with every field their type registers, editable while the game
// runs. Edits go through the same field readers the scene loader uses, so a value the loader
// would refuse is refused here with the same message; nothing is written to disk. References
// are shown and typed as object paths ("Canvas/PauseMenu"); event bindings are shown but are
// changed in the scene file.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <map>
#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace zq {

class World;
class Component;
struct FieldInfo;

/// The numbers the overlay shows, filled in by the render system each frame.
struct OverlayStats {
  float frameMs = 0.0f;    // the whole frame
  float physicsMs = 0.0f;  // the frame's physics steps
  int drawCalls = 0;       // scene and UI together
};

class DebugOverlay {
 public:
  bool visible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  void toggle() { visible_ = !visible_; }

  /// Draws the overlay while visible. Call inside an ImGui frame.
  void draw(World& world, const OverlayStats& stats);

  /// Selects `object` and opens the tree down to it.
  void select(SceneObject* object) {
    selected_ = object;
    reveal_ = true;
  }
  SceneObject* selected() const { return selected_.get(); }

  /// Sets field `field` of `component` from scene data, as the loader would (references by
  /// path). The loader's error text, or empty when it took.
  static std::string setField(World& world, Component& component, const FieldInfo& field, const nlohmann::json& value);

 private:
  void drawStats(const OverlayStats& stats);
  void drawTree(World& world);
  void drawNode(SceneObject& object);
  void drawObject(World& world, SceneObject& object);
  void drawComponent(World& world, Component& component, int index);
  void drawField(World& world, Component& component, const FieldInfo& field);

  bool visible_ = false;
  Ref<SceneObject> selected_;
  bool reveal_ = false;
  std::array<float, 120> frameHistory_{};
  int historyAt_ = 0;
  // The last refusal per edited field, shown under it until the next edit of that field.
  std::map<std::pair<const Component*, const FieldInfo*>, std::string> errors_;
  std::array<char, 4096> textBuffer_{};
};

}  // namespace zq
