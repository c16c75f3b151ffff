// The popup kit of a scene: a registry of named popups, each a template whose root object's
// name is the popup's name. A popup is built under the kit's object (which carries the canvas
// they draw on) the first time it is asked for, and kept, hidden, for the life of the scene.
// Views are the scene's PopupView objects, found by name.
//
// One kit per scene; code reaches it through PopupKit::of.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class Popup;
class PopupView;
class World;

class PopupKit : public Component {
 public:
  /// The registered popups.
  std::vector<TemplateRef> popups;

  /// The kit of the world's active scene, or null.
  static PopupKit* of(World& world);

  /// The popup by name, built on first use; null with one warning when the name is unknown.
  Popup* get(std::string_view name);
  /// The view on the active object of this name; null with one warning when there is none.
  PopupView* view(std::string_view name);
  /// Whether the kit knows a popup of this name (no warning, nothing built).
  bool has(std::string_view name) const;

  static void describe(Describer<PopupKit>& d);

 private:
  const TemplateRef* registered(std::string_view name) const;

  struct Built {
    std::string name;
    Ref<Popup> popup;
  };
  std::vector<Built> built_;
};

/// How often each popup was shown in this run (by popup name), across scenes.
struct PopupHistory {
  std::map<std::string, int, std::less<>> shown;
  static PopupHistory& of(World& world);
};

}  // namespace zq
