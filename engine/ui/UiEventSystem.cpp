/*
 * Turns each frame's pointers into enter, exit, down, up, click and drag calls on scene
 * components. processInput() rebuilds the hit list from the canvases in draw order, then matches
 * each pointer to a Track, which remembers between frames what that pointer pressed, drags and
 * hovers. handlePointer() compares the new position with that memory and calls updateHover(),
 * press(), moveWhilePressed() and release() as needed. Handlers may change the scene while they
 * run, so several steps read their targets again after a call.
 */
#include "engine/ui/UiEventSystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/RectTransform.h"

namespace zq {
namespace {

constexpr std::size_t kReservedPointers = 16;

// Calls `fn` on every active, enabled component of `o` that implements H; true if any did.
template <class H, class Fn>
bool execute(SceneObject* o, Fn fn) {
  if (!o) return false;
  bool any = false;
  // By index: a handler may add components to the object.
  for (std::size_t i = 0; i < o->components().size(); ++i) {
    Component* c = o->components()[i].get();
    // Tested just before each call, so a component disabled by an earlier handler in this loop is
    // skipped.
    if (!c->isActiveAndEnabled()) continue;
    if (H* h = dynamic_cast<H*>(c)) {
      fn(*h);
      any = true;
    }
  }
  return any;
}

// Makes the same test as execute(), so an object accepted here has a handler that execute() would
// call.
template <class H>
bool handles(const SceneObject& o) {
  return std::any_of(o.components().begin(), o.components().end(), [](const auto& c) {
    return c->isActiveAndEnabled() && dynamic_cast<H*>(c.get()) != nullptr;
  });
}

// The first object from `o` up through its parents with a handler for H.
template <class H>
SceneObject* findHandler(SceneObject* o) {
  // A label without a handler inside a button therefore resolves to the button.
  for (; o; o = o->parent()) {
    if (handles<H>(*o)) return o;
  }
  return nullptr;
}

}  // namespace

UiEventSystem::UiEventSystem(World& world) : world_(world) {
  // These lists are cleared and refilled rather than recreated, so they keep their capacity from
  // frame to frame.
  canvases_.reserve(16);
  drawOrder_.reserve(16);
  graphics_.reserve(256);
  hits_.reserve(256);
  tracks_.reserve(kReservedPointers);
  chain_.reserve(32);
}

UiEventSystem& UiEventSystem::install(World& world) {
  // A repeated install returns the existing system and registers nothing twice.
  if (UiEventSystem* existing = world.service<UiEventSystem>()) return *existing;
  InputSystem& input = InputSystem::install(world);  // first, so input is applied before pointers are read
  UiEventSystem& ui = world.ownService(std::make_unique<UiEventSystem>(world));
  // Lets the input system find a widget by object name; it gets the centre of the screen
  // rectangle, or false when the object or its RectTransform is absent.
  input.setWidgetLocator([&world](std::string_view name, glm::vec2& centre) {
    SceneObject* o = world.find(name);
    RectTransform* rect = o ? o->getComponent<RectTransform>() : nullptr;
    if (!rect) return false;
    const UiRect r = rect->screenRect();
    centre = r.center();
    return true;
  });
  world.addSystem(&ui);
  ImmediateGui::install(world);
  // Picks up canvases that were active before this service existed; joinCanvas() ignores one
  // already listed.
  for (Canvas* c : world.findObjectsOfType<Canvas>()) {
    if (c->isActiveAndEnabled()) ui.joinCanvas(*c);
  }
  return ui;
}

UiEventSystem* UiEventSystem::of(World& world) { return world.service<UiEventSystem>(); }

void UiEventSystem::joinCanvas(Canvas& canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.emplace_back(&canvas);
}

void UiEventSystem::removeCanvas(Canvas& canvas, Passkey<Canvas>) {
  std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return c.get() == &canvas || c.empty(); });
}

void UiEventSystem::setOpenDropdown(Dropdown* dropdown, Passkey<Dropdown>) { openDropdown_ = dropdown; }

Dropdown* UiEventSystem::openDropdown() const { return openDropdown_.get(); }

const std::vector<Canvas*>& UiEventSystem::canvasesInDrawOrder() {
  drawOrder_.clear();
  for (const Ref<Canvas>& ref : canvases_) {
    Canvas* c = ref.get();
    if (c && c->isActiveAndEnabled() && c->isRootCanvas()) drawOrder_.push_back(c);
  }
  // Insertion sort: stable, and it allocates nothing (there are only a few canvases).
  for (std::size_t i = 1; i < drawOrder_.size(); ++i) {
    Canvas* c = drawOrder_[i];
    std::size_t j = i;
    // The strict comparison keeps equal canvases in joining order: sort orders 2, 0, 2 become 0,
    // first 2, second 2.
    for (; j > 0 && drawOrder_[j - 1]->sortOrder > c->sortOrder; --j) drawOrder_[j] = drawOrder_[j - 1];
    drawOrder_[j] = c;
  }
  return drawOrder_;
}

void UiEventSystem::rebuildHitList() {
  hits_.clear();
  graphics_.clear();
  for (Canvas* c : canvasesInDrawOrder()) c->collectGraphics(graphics_);
  for (Graphic* g : graphics_) {
    // A graphic left out here does not block the pointer, which reaches whatever lies beneath it.
    if (!g->raycastTarget || !CanvasGroup::allowsRaycasts(g->object())) continue;
    if (const RectTransform* rt = g->rectTransform()) hits_.push_back(Hit{g, rt->screenRect()});
  }
}

SceneObject* UiEventSystem::hitAt(glm::vec2 p) const {
  // Canvases with a higher sortOrder are collected later, so searching from the end finds the one
  // in front first.
  for (auto it = hits_.rbegin(); it != hits_.rend(); ++it) {
    if (it->rect.contains(p)) return &it->graphic->object();
  }
  return nullptr;
}

Graphic* UiEventSystem::raycast(glm::vec2 screenPoint) {
  rebuildHitList();
  for (auto it = hits_.rbegin(); it != hits_.rend(); ++it) {
    if (it->rect.contains(screenPoint)) return it->graphic;
  }
  return nullptr;
}

const UiEventSystem::Track* UiEventSystem::findTrack(int id) const {
  for (const Track& t : tracks_) {
    if (t.inUse && t.data.pointerId == id) return &t;
  }
  return nullptr;
}

bool UiEventSystem::isPointerOverUi(int pointerId) const {
  const Track* t = findTrack(pointerId);
  return t && t->overUi;
}

// The result points into tracks_, whose slots are reused and may move when the vector grows, so it
// should not be kept across frames.
const PointerEventData* UiEventSystem::pointerData(int pointerId) const {
  const Track* t = findTrack(pointerId);
  return t ? &t->data : nullptr;
}

// A pointer already tracked keeps its slot, and with it its press and hover. A new id takes a free
// slot, or adds one when all are in use.
UiEventSystem::Track& UiEventSystem::track(int id) {
  for (Track& t : tracks_) {
    if (t.inUse && t.data.pointerId == id) return t;
  }
  Track* slot = nullptr;
  for (Track& t : tracks_) {
    if (!t.inUse) {
      slot = &t;
      break;
    }
  }
  if (!slot) {
    slot = &tracks_.emplace_back();
    slot->hovered.reserve(32);
  }
  // Everything the slot's last pointer left is reset; old hovered entries would otherwise get
  // exits caused by the new pointer.
  slot->inUse = true;
  slot->ended = false;
  slot->pressed = false;
  slot->overUi = false;
  slot->hovered.clear();
  slot->data = PointerEventData{};
  slot->data.pointerId = id;
  return *slot;
}

void UiEventSystem::processInput() {
  const InputState* input = world_.service<InputState>();
  if (!input) return;
  // Input from another frame is still processed; the warning is logged once.
  if (input->frame() != world_.time().frameCount() && !warnedOrder_) {
    warnedOrder_ = true;
    Log::warning("UI events read input that was not applied this frame; install the input system first");
  }
  rebuildHitList();
  // Slots are freed before the pointers are read, so a new touch that reuses an ended touch's id
  // starts with a fresh track.
  for (Track& t : tracks_) {
    if (t.ended) t.inUse = false;  // a touch that ended last frame frees its slot now
    t.seen = false;
  }
  for (const Pointer& p : input->pointers()) {
    // Skipping the locked mouse leaves its track unseen, and the last loop then ends its press and
    // hover.
    if (p.isMouse() && input->cursorLockMode() == CursorLockMode::Locked) continue;
    Track& t = track(p.id);
    t.seen = true;
    handlePointer(p, t);
  }
  // A pointer that went away without a release (the cursor got locked, the source dropped it).
  for (Track& t : tracks_) {
    if (!t.inUse || t.seen || t.ended) continue;
    // Passing canceled delivers the up and the end of a drag but no click.
    release(t, nullptr, true);
    updateHover(t, nullptr);
    t.inUse = false;
  }
}

void UiEventSystem::handlePointer(const Pointer& p, Track& t) {
  PointerEventData& d = t.data;
  d.position = p.position;
  d.delta = p.delta;
  SceneObject* hit = hitAt(p.position);
  t.overUi = hit != nullptr;

  if (p.pressedThisFrame) {
    d.pressPosition = p.pressPosition;
    // Enter must come before down: a new touch has hovered nothing yet, and Selectable shows
    // Pressed only while it is hovered too.
    updateHover(t, hit);
    if (!dropdownTakesPress(p.position)) press(t, hit);
  }
  // On the press frame any motion came before the press.
  if (t.pressed && !p.pressedThisFrame && p.delta != glm::vec2(0.0f)) {
    updateHover(t, hit);
    moveWhilePressed(t);
  }
  // Not an alternative to the press branch: a tap that starts and ends within one frame gets down,
  // up and click in this one call.
  if (p.releasedThisFrame) {
    updateHover(t, hit);
    release(t, hit, p.canceled);
    if (!p.isMouse()) updateHover(t, nullptr);  // a lifted finger hovers nothing
  } else if (!p.held) {
    updateHover(t, hit);  // the mouse hovering without a button
  }
  if (!p.isMouse() && !p.held) t.ended = true;  // still answers queries for the rest of this frame
}

// While a list is open, a press on an option chooses it and a press elsewhere only closes the
// list. Returning true keeps press() from running, so the widget underneath gets neither down nor
// click.
bool UiEventSystem::dropdownTakesPress(glm::vec2 position) {
  Dropdown* open = openDropdown_.get();
  if (!open || !open->isExpanded() || !open->isActiveAndEnabled()) {
    openDropdown_ = nullptr;
    return false;
  }
  // Looked up before hide(), while the list is still expanded; a negative result means no option
  // was hit.
  const int option = open->optionAt(position);
  open->hide();
  if (option >= 0) open->setValue(option);
  return true;
}

void UiEventSystem::press(Track& t, SceneObject* hit) {
  PointerEventData& d = t.data;
  t.pressed = true;
  d.eligibleForClick = true;
  d.dragging = false;
  // Set before onInitializePotentialDrag runs; if a handler clears it, the drag begins at the
  // first motion whatever the distance.
  d.useDragThreshold = true;
  d.rawPointerPress = hit;

  SceneObject* pressed = findHandler<PointerDownHandler>(hit);
  if (pressed) {
    execute<PointerDownHandler>(pressed, [&](PointerDownHandler& h) { h.onPointerDown(d); });
  } else {
    pressed = findHandler<PointerClickHandler>(hit);  // a click target without a down handler
  }
  // Remembered so that the up goes to this object wherever the pointer is by then.
  d.pointerPress = pressed;

  // Searched for separately from the press target, so a button inside a draggable area can be
  // pressed while the area stands ready to take the drag.
  SceneObject* dragTarget = findHandler<DragHandler>(hit);
  d.pointerDrag = dragTarget;
  if (dragTarget) {
    execute<InitializePotentialDragHandler>(dragTarget,
                                            [&](InitializePotentialDragHandler& h) { h.onInitializePotentialDrag(d); });
  }
}

void UiEventSystem::moveWhilePressed(Track& t) {
  PointerEventData& d = t.data;
  SceneObject* dragTarget = d.pointerDrag.get();
  if (!dragTarget) return;
  if (!d.dragging) {
    // Measured from the press position, not from the last frame, so slow motion adds up: from
    // (100, 100) to (103, 104) is a distance of 5.
    const bool past = glm::length(d.position - d.pressPosition) >= dragThreshold;
    if (d.useDragThreshold && !past) return;
    d.dragging = true;
    execute<BeginDragHandler>(dragTarget, [&](BeginDragHandler& h) { h.onBeginDrag(d); });
    // The drag belongs to another object than the press: the press ends here, with no click.
    if (SceneObject* pressed = d.pointerPress.get(); pressed && pressed != dragTarget) {
      execute<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.onPointerUp(d); });
      d.eligibleForClick = false;
      // With no press target left, release() does not send a second up.
      d.pointerPress = nullptr;
      d.rawPointerPress = nullptr;
    }
  }
  // Read again because a begin handler may have destroyed or replaced the target. The motion that
  // starts a drag also delivers its first onDrag.
  if (SceneObject* target = d.pointerDrag.get()) execute<DragHandler>(target, [&](DragHandler& h) { h.onDrag(d); });
}

void UiEventSystem::release(Track& t, SceneObject* hit, bool canceled) {
  // A press taken by an open dropdown never set this flag, so its release sends nothing.
  if (!t.pressed) return;
  PointerEventData& d = t.data;
  t.pressed = false;
  SceneObject* pressed = d.pointerPress.get();
  if (pressed) execute<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.onPointerUp(d); });
  // The up handler may have deactivated or destroyed things; look again.
  pressed = d.pointerPress.get();
  // Compares click targets, not the exact objects hit: pressing a button's icon and releasing over
  // its label still clicks the button.
  if (!canceled && pressed && d.eligibleForClick && findHandler<PointerClickHandler>(hit) == pressed) {
    execute<PointerClickHandler>(pressed, [&](PointerClickHandler& h) { h.onPointerClick(d); });
  }
  // Sent for a canceled pointer too, so a drag that began is also ended.
  if (SceneObject* dragTarget = d.pointerDrag.get(); dragTarget && d.dragging) {
    execute<EndDragHandler>(dragTarget, [&](EndDragHandler& h) { h.onEndDrag(d); });
  }
  // Cleared last, since the handlers above receive this data and may read it.
  d.eligibleForClick = false;
  d.dragging = false;
  d.pointerPress = nullptr;
  d.rawPointerPress = nullptr;
  d.pointerDrag = nullptr;
}

void UiEventSystem::updateHover(Track& t, SceneObject* newHover) {
  PointerEventData& d = t.data;
  // The front entry is the innermost object, which determines the whole chain of parents, so an
  // unchanged one needs no work.
  if (!t.hovered.empty() && t.hovered.front().get() == newHover) return;
  if (t.hovered.empty() && !newHover) return;
  chain_.clear();
  for (SceneObject* o = newHover; o; o = o->parent()) chain_.push_back(o);
  const auto inChain = [&](SceneObject* o) { return std::find(chain_.begin(), chain_.end(), o) != chain_.end(); };
  d.pointerEnter = newHover;
  // Exits first, innermost first, for every object the pointer left.
  for (const Ref<SceneObject>& ref : t.hovered) {
    SceneObject* o = ref.get();
    // Moving from an icon to a label in one button leaves the button in both chains, so it gets
    // neither exit nor enter.
    if (o && !inChain(o)) execute<PointerExitHandler>(o, [&](PointerExitHandler& h) { h.onPointerExit(d); });
  }
  // Then enters, innermost first, for every object it reached.
  const auto wasHovered = [&](SceneObject* o) {
    return std::any_of(t.hovered.begin(), t.hovered.end(), [o](const Ref<SceneObject>& r) { return r.get() == o; });
  };
  for (SceneObject* o : chain_) {
    if (!wasHovered(o)) execute<PointerEnterHandler>(o, [&](PointerEnterHandler& h) { h.onPointerEnter(d); });
  }
  // Replaced only after the calls, because the enters are decided by comparison with the old
  // chain.
  t.hovered.clear();
  for (SceneObject* o : chain_) t.hovered.emplace_back(o);
}

}  // namespace zq
