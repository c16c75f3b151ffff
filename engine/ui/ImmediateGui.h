// The immediate-mode layer for the few screens drawn from code: components call box, button
// and label from their onGui hook every frame. Calls record draw commands that the platform
// renderer draws after the frame's retained widgets; button answers from the frame's pointer.
//
// Placement is in screen fractions with the origin at the TOP-left corner and +Y down (the
// usual layout convention for such screens: {0.2, 0.5, 0.6, 0.2} starts 20 % from the left
// and halfway down). Recorded commands hold pixel rectangles with the bottom-left origin,
// like every other screen rectangle.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/ui/GuiSkin.h"
#include "engine/ui/UiRect.h"

namespace zq {

class World;

/// A rectangle in screen fractions, top-left origin, +Y down.
struct GuiRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
};

/// A rectangle in screen pixels, top-left origin, +Y down (what screens laid out for one
/// resolution give: {580, 580, 580, 590}). It may reach past the screen's edge.
struct GuiPixelRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
};

enum class GuiCommandKind { Box, Button, Label };

/// One thing to draw. Texts (the label and the style's sprite name) live in the layer's
/// per-frame text buffer; read them with ImmediateGui::text and ImmediateGui::sprite.
struct GuiCommand {
  GuiCommandKind kind = GuiCommandKind::Box;
  UiRect rect;  // pixels, bottom-left origin
  int fontSize = 14;
  glm::vec4 textColor{1.0f};
  glm::vec4 background{0.0f};
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool hovered = false;  // the pointer is over a button
  bool pressed = false;  // a press that began on the button is held
  std::uint32_t textOffset = 0;
  std::uint32_t textLength = 0;
  std::uint32_t spriteOffset = 0;
  std::uint32_t spriteLength = 0;
};

class ImmediateGui : public WorldSystem {
 public:
  explicit ImmediateGui(World& world);

  /// Installs the input system (if not yet) and this layer, once.
  static ImmediateGui& install(World& world);
  static ImmediateGui* of(World& world);

  /// A background box with a title at its top.
  void box(const GuiRect& where, std::string_view text, const GuiStyle* style = nullptr);
  /// A push button; true on the frame a press that began on it is released on it.
  bool button(const GuiRect& where, std::string_view text, const GuiStyle* style = nullptr);
  void label(const GuiRect& where, std::string_view text, const GuiStyle* style = nullptr);
  /// A button that answers while it is held: true on every frame a press that began on it is
  /// still down with the pointer over it (drawn as a button).
  bool repeatButton(const GuiPixelRect& where, std::string_view text, const GuiStyle* style = nullptr);

  /// This frame's commands in call order (later on top); cleared at the next input step.
  const std::vector<GuiCommand>& commands() const { return commands_; }
  std::string_view text(const GuiCommand& c) const { return std::string_view(text_).substr(c.textOffset, c.textLength); }
  std::string_view sprite(const GuiCommand& c) const {
    return std::string_view(text_).substr(c.spriteOffset, c.spriteLength);
  }
  /// Fractions to screen pixels (bottom-left origin).
  UiRect toScreen(const GuiRect& where) const;
  UiRect toScreen(const GuiPixelRect& where) const;

  /// Styles used where a call passes none.
  GuiSkin defaultSkin;

  void processInput() override;

 private:
  struct Press {
    bool over;   // the pointer is over the rectangle
    bool began;  // the current or just ended press began on it
  };
  Press pressOn(const UiRect& r) const;
  void record(GuiCommandKind kind, const UiRect& rect, std::string_view text, const GuiStyle& style, bool hovered,
              bool pressed);

  World& world_;
  std::vector<GuiCommand> commands_;
  std::string text_;
  // The frame's primary pointer: the mouse, or the first touch on a device without one.
  bool pointerValid_ = false;
  glm::vec2 pointerPosition_{0.0f};
  bool held_ = false;
  bool released_ = false;
  bool pressKnown_ = false;
  glm::vec2 pressPosition_{0.0f};
};

}  // namespace zq
