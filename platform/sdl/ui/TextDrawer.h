// Lays out styled text runs in a rectangle and draws them: words wrap at the rectangle's width,
// a newline breaks the line, runs of different sizes share a baseline, and the block sits where
// its alignment says. Bold runs use the bold face, italic ones are slanted; light text gets a
// soft shadow so it reads over the scene. Scratch buffers are reused from call to call.
#pragma once

#include <imgui.h>

#include <glm/glm.hpp>

#include <span>
#include <vector>

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace zq {

class UiAtlas;

/// How run colours become drawn colours: runs in the label's own colour take `drawn` (its
/// tint and fades); colour tags keep their colour, faded by `fade`.
struct RunColors {
  glm::vec4 base{1.0f};
  glm::vec4 drawn{1.0f};
  float fade = 1.0f;
};

struct TextBox {
  ImVec2 min;  // display units, top-left corner
  ImVec2 max;
  float size = 14.0f;        // glyph height in display units for runs without a size of their own
  float unitScale = 1.0f;    // display units per unit of a run's own size
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
};

class TextDrawer {
 public:
  explicit TextDrawer(UiAtlas& atlas) : atlas_(atlas) {}

  void draw(ImDrawList& list, std::span<const TextRun> runs, const TextBox& box, const RunColors& colors);

 private:
  struct Piece {
    const TextRun* run;
    int begin;
    int end;
    ImFont* font;
    float size;
    float width;
    float x;
    int line;
    bool space;
    bool newline;
  };
  struct Line {
    float width = 0.0f;
    float ascent = 0.0f;
    float height = 0.0f;
  };

  void measure(std::span<const TextRun> runs, const TextBox& box);
  void breakLines(const TextBox& box);
  void drawPieces(ImDrawList& list, const TextBox& box, const RunColors& colors, bool shadow);

  UiAtlas& atlas_;
  std::vector<Piece> pieces_;
  std::vector<Line> lines_;
};

}  // namespace zq
