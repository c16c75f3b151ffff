// Turns pointers into widget events, at the input step of each frame right after the input
// system has applied the frame's input (install() adds it after the input system).
//
// For every pointer (the mouse and each touch, several at once) it finds the top-most raycast
// target under it: canvases by sort order, within a canvas the graphic drawn last; only
// active, enabled graphics with raycastTarget on a canvas, not under a canvas group that
// blocks raycasts. It keeps, per pointer, the hovered object, the pressed object and the
// dragged object, and delivers enter/exit, down/up/click and the drag events (PointerEvents.h).
//
//  - Press: down to the pressed object's handler; a potential drag is noted.
//  - Move while pressed: enter/exit follow the pointer; past the drag threshold (or at once
//    when the drag handler asks) beginDrag, then drag every frame the pointer moves. When the
//    drag goes to another object than the press, the press ends with an up and no click.
//  - Release: up to the pressed object, click when released over the same object, endDrag.
//    A touch then leaves its hovered objects (exit); the mouse keeps hovering.
//  - A cancelled touch gets up and exit, but no click.
// The mouse takes part only while the cursor is not locked.
#pragma once

#include <glm/glm.hpp>

#include <vector>

#include "engine/core/Passkey.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiRect.h"

namespace zq {

class World;
class Canvas;
class Graphic;
class Dropdown;
struct Pointer;

class UiEventSystem : public WorldSystem {
 public:
  explicit UiEventSystem(World& world);

  /// Installs the input system (if not yet), this system and the immediate-mode GUI, once;
  /// later calls return the same system. Canvases already in the world are picked up.
  static UiEventSystem& install(World& world);
  /// The installed system, or nullptr.
  static UiEventSystem* of(World& world);

  /// Pixels a pressed pointer must move before a drag begins.
  float dragThreshold = 10.0f;

  /// The top-most raycast target at `screenPoint` (pixels), or nullptr.
  Graphic* raycast(glm::vec2 screenPoint);
  /// The pointer with this id is over some raycast target.
  bool isPointerOverUi(int pointerId) const;
  /// The event data of a pointer seen this frame or still pressed, or nullptr.
  const PointerEventData* pointerData(int pointerId) const;

  /// Root canvases in drawing order (ascending sort order, ties in the order they appeared).
  const std::vector<Canvas*>& canvasesInDrawOrder();

  // Used by widgets.
  /// Canvases join while enabled; only a Canvas can make the key.
  void addCanvas(Canvas& canvas, Passkey<Canvas>) { joinCanvas(canvas); }
  void removeCanvas(Canvas& canvas, Passkey<Canvas>);
  /// The open dropdown list, which takes the next press (see Dropdown).
  void setOpenDropdown(Dropdown* dropdown, Passkey<Dropdown>);
  Dropdown* openDropdown() const;

  void processInput() override;

 private:
  struct Hit {
    Graphic* graphic;
    UiRect rect;
  };
  // Per pointer; slots are reused so a new touch allocates nothing.
  struct Track {
    bool inUse = false;
    bool seen = false;     // reported by the input this frame
    bool ended = false;    // a touch that ended this frame; the slot frees at the next step
    bool pressed = false;  // a press this system took part in is held
    bool overUi = false;
    PointerEventData data;
    std::vector<Ref<SceneObject>> hovered;  // the hovered object and its parents
  };

  void joinCanvas(Canvas& canvas);
  void rebuildHitList();
  SceneObject* hitAt(glm::vec2 p) const;
  Track& track(int id);
  const Track* findTrack(int id) const;
  void handlePointer(const Pointer& p, Track& t);
  void press(Track& t, SceneObject* hit);
  void release(Track& t, SceneObject* hit, bool canceled);
  void moveWhilePressed(Track& t);
  void updateHover(Track& t, SceneObject* newHover);
  bool dropdownTakesPress(glm::vec2 position);

  World& world_;
  bool warnedOrder_ = false;
  std::vector<Ref<Canvas>> canvases_;
  std::vector<Canvas*> drawOrder_;
  std::vector<Graphic*> graphics_;
  std::vector<Hit> hits_;  // every raycast target, bottom-most first
  std::vector<Track> tracks_;
  std::vector<SceneObject*> chain_;  // scratch for hover changes
  Ref<Dropdown> openDropdown_;
};

}  // namespace zq
