// The sprites a scene can name without a texture file. They are painted here from distance
// functions, anti-aliased, at a few sizes each, and packed into the UI atlas:
//
//   panel, button, button_green, button_orange, button_red, button_grey
//       rounded rectangles, drawn nine-sliced so corners stay round at any size, with a soft
//       shadow under them; a button has a light top and a darker lip at the bottom
//   circle, heart, diamond, checkmark, arrow_left, arrow_right, arrow_up, arrow_down
//       stretched over the widget's rectangle
//
// Panels, circles and hearts are white and grey, so the image colour tints them; the buttons
// carry their own colour, since their labels are white.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace zq {

struct BuiltinSprite {
  std::string_view name;
  /// Nine-sliced: `size` is the texel width of the border each side, not of the whole image.
  bool sliced = false;
  /// Drawn over a soft shadow.
  bool shadowed = false;
};

/// Every built-in sprite, plus "shadow" (the soft shadow under panels and buttons).
std::span<const BuiltinSprite> builtinSprites();
const BuiltinSprite* findBuiltinSprite(std::string_view name);

/// Texel sizes each sprite is painted at: the draw picks the smallest one at least as large
/// as it shows on screen, so nothing is magnified much or shrunk more than twice.
inline constexpr int kSpriteSizes[] = {32, 64, 128, 256};
inline constexpr int kSliceBorders[] = {8, 16, 32, 64};

struct SpriteImage {
  int width = 0;
  int height = 0;
  /// Border width each side in texels (sliced sprites), else 0.
  int border = 0;
  /// Straight-alpha RGBA, rows top to bottom, R in the lowest byte.
  std::vector<std::uint32_t> pixels;
};

/// Paints `sprite` with a border of `size` texels (sliced) or as a `size` square.
SpriteImage paintBuiltinSprite(const BuiltinSprite& sprite, int size);

}  // namespace zq
