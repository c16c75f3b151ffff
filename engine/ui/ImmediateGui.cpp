/*
 * Turns each frame's box, button and label calls into a list of pixel-space draw commands, and
 * answers the buttons from one pointer sampled once per frame. processInput drops the previous
 * frame's commands and takes that sample, so it has to run before the frame's widget calls. Each
 * call then converts its rectangle with toScreen and appends through record; the two button kinds
 * also ask pressOn how the pointer relates to the rectangle. Commands and their texts sit in two
 * buffers that are refilled each frame.
 */
#include "engine/ui/ImmediateGui.h"

#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/input/InputSystem.h"

namespace zq {

ImmediateGui::ImmediateGui(World& world) : world_(world) {
  commands_.reserve(64);
  text_.reserve(4096);
}

ImmediateGui& ImmediateGui::install(World& world) {
  // The early return keeps a second call from adding another layer to the world's systems.
  if (ImmediateGui* existing = world.service<ImmediateGui>()) return *existing;
  InputSystem::install(world);
  ImmediateGui& gui = world.ownService(std::make_unique<ImmediateGui>(world));
  world.addSystem(&gui);
  return gui;
}

ImmediateGui* ImmediateGui::of(World& world) { return world.service<ImmediateGui>(); }

void ImmediateGui::processInput() {
  // Clearing here ends the life of the last frame's commands and of the string views that text()
  // and sprite() gave out for them.
  commands_.clear();
  text_.clear();
  pointerValid_ = false;
  // Reset before the early returns, so with no input state or no pointer the buttons answer false
  // instead of reusing the last frame's press.
  held_ = released_ = pressKnown_ = false;
  const InputState* input = world_.service<InputState>();
  if (!input) return;
  const Pointer* p = nullptr;
  // A present mouse wins; touches are looked at only without one.
  if (input->mousePresent()) {
    p = &input->pointers().front();
  } else if (input->touchCount() > 0) {
    p = &input->touch(0);
  }
  if (!p) return;
  pointerValid_ = true;
  pointerPosition_ = p->position;
  held_ = p->held;
  // A canceled press ends without counting as a release, so it never clicks a button.
  released_ = p->releasedThisFrame && !p->canceled;
  // The release frame counts as well: button needs the press position then, when the pointer may
  // no longer be held.
  pressKnown_ = p->held || p->releasedThisFrame;
  pressPosition_ = p->pressPosition;
}

UiRect ImmediateGui::toScreen(const GuiRect& where) const {
  const InputState* input = world_.service<InputState>();
  const glm::vec2 screen = input ? input->screenSize() : glm::vec2(1280.0f, 720.0f);
  // Flipping y also subtracts the height, because the result is measured to the bottom edge. On a
  // 1280 x 720 screen {0.2, 0.5, 0.6, 0.2} becomes x 256, y (1 - 0.5 - 0.2) * 720 = 216, width
  // 768, height 144.
  return UiRect{where.x * screen.x, (1.0f - where.y - where.height) * screen.y, where.width * screen.x,
                where.height * screen.y};
}

UiRect ImmediateGui::toScreen(const GuiPixelRect& where) const {
  const InputState* input = world_.service<InputState>();
  const float screenHeight = input ? input->screenHeight() : 720.0f;
  // Nothing is clamped: {580, 580, 580, 590} on a screen 720 high gives y = 720 - 580 - 590 =
  // -450, with the rectangle reaching below the screen.
  return UiRect{where.x, screenHeight - where.y - where.height, where.width, where.height};
}

void ImmediateGui::record(GuiCommandKind kind, const UiRect& rect, std::string_view text, const GuiStyle& style,
                          bool hovered, bool pressed) {
  GuiCommand& c = commands_.emplace_back();
  c.kind = kind;
  c.rect = rect;
  c.fontSize = style.fontSize;
  c.textColor = style.textColor;
  c.background = style.background;
  c.alignment = style.alignment;
  c.hovered = hovered;
  c.pressed = pressed;
  // Copied into one reused buffer: the caller's strings may not outlive its onGui call, and
  // the buffer keeps its capacity from frame to frame.
  c.textOffset = static_cast<std::uint32_t>(text_.size());
  c.textLength = static_cast<std::uint32_t>(text.size());
  text_.append(text);
  // Taken after the label was appended, so the sprite name follows it. In an empty buffer "Play"
  // with sprite "btn" gives text 0, 4 and sprite 4, 3. Offsets stay valid when the buffer grows
  // and moves; pointers would not.
  c.spriteOffset = static_cast<std::uint32_t>(text_.size());
  c.spriteLength = static_cast<std::uint32_t>(style.sprite.size());
  text_.append(style.sprite);
}

void ImmediateGui::box(const GuiRect& where, std::string_view text, const GuiStyle* style) {
  record(GuiCommandKind::Box, toScreen(where), text, style ? *style : defaultSkin.box, false, false);
}

ImmediateGui::Press ImmediateGui::pressOn(const UiRect& r) const {
  return Press{pointerValid_ && r.contains(pointerPosition_), pressKnown_ && r.contains(pressPosition_)};
}

bool ImmediateGui::button(const GuiRect& where, std::string_view text, const GuiStyle* style) {
  const UiRect r = toScreen(where);
  const Press p = pressOn(r);
  // The pressed look needs only where the press began, so it stays while the pointer slides off
  // the button.
  record(GuiCommandKind::Button, r, text, style ? *style : defaultSkin.button, p.over, held_ && p.began);
  // Sliding off before letting go cancels the click; sliding back on first restores it.
  return released_ && p.began && p.over;
}

bool ImmediateGui::repeatButton(const GuiPixelRect& where, std::string_view text, const GuiStyle* style) {
  const UiRect r = toScreen(where);
  const Press p = pressOn(r);
  record(GuiCommandKind::Button, r, text, style ? *style : defaultSkin.button, p.over, held_ && p.began);
  // Sliding off pauses the answer and sliding back resumes it, as long as the same press is held.
  return held_ && p.began && p.over;
}

void ImmediateGui::label(const GuiRect& where, std::string_view text, const GuiStyle* style) {
  record(GuiCommandKind::Label, toScreen(where), text, style ? *style : defaultSkin.label, false, false);
}

}  // namespace zq
