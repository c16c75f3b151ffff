/*
 * Lays out styled text and draws it, in passes that share two scratch lists. measure cuts the runs
 * into words, blanks and newlines in pieces_; breakLines gives each piece a line and an x, and
 * collects line sizes in lines_; drawPieces then walks the pieces in order and emits glyphs. The
 * passes must run in that order, and pieces point into the caller's runs, so those have to outlive
 * the draw call.
 */
#include "platform/sdl/ui/TextDrawer.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "platform/sdl/ui/UiAtlas.h"

namespace zq {
namespace {

constexpr float kLineSpacing = 1.12f;
constexpr float kItalicSlant = 0.2f;

ImU32 toImColor(glm::vec4 c) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, std::clamp(c.a, 0.0f, 1.0f)));
}

// Share of the free width that goes to the left of a line: none, half or all of it.
float horizontalShare(TextAnchor a) {
  switch (a) {
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter: return 0.5f;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight: return 1.0f;
    default: return 0.0f;
  }
}

float verticalShare(TextAnchor a) {
  switch (a) {
    case TextAnchor::MiddleLeft:
    case TextAnchor::MiddleCenter:
    case TextAnchor::MiddleRight: return 0.5f;
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight: return 1.0f;
    default: return 0.0f;
  }
}

}  // namespace

void TextDrawer::measure(std::span<const TextRun> runs, const TextBox& box) {
  pieces_.clear();
  const float pixelsPerUnit = atlas_.framebufferScale();
  for (const TextRun& run : runs) {
    const float size = run.size > 0 ? static_cast<float>(run.size) * box.unitScale : box.size;
    // The face is picked by physical pixels, while widths are measured in display units. Size 14
    // at scale 2 asks for a 28 pixel face but still measures as 14.
    ImFont* font = atlas_.font(run.bold, size * pixelsPerUnit);
    const char* text = run.text.data();
    const int n = static_cast<int>(run.text.size());
    int i = 0;
    while (i < n) {
      const char c = text[i];
      int j = i + 1;
      // A blank or newline is a piece of one character; a word grows up to the next separator. "ab
      // c" becomes "ab", " " and "c". Scanning bytes cannot split a UTF-8 character, since its
      // extra bytes never equal an ASCII separator.
      Piece p{&run, i, j, font, size, 0.0f, 0.0f, 0, c == ' ' || c == '\t', c == '\n'};
      if (!p.space && !p.newline) {
        while (j < n && text[j] != ' ' && text[j] != '\t' && text[j] != '\n') ++j;
        p.end = j;
      }
      if (!p.newline) p.width = font->CalcTextSizeA(size, FLT_MAX, 0.0f, text + i, text + p.end).x;
      pieces_.push_back(p);
      i = p.end;
    }
  }
}

void TextDrawer::breakLines(const TextBox& box) {
  lines_.clear();
  lines_.emplace_back();
  const float maxWidth = box.wrap ? std::max(box.max.x - box.min.x, 1.0f) : FLT_MAX;
  float x = 0.0f;
  bool wrapped = false;  // the current line began where a word did not fit
  std::size_t i = 0;
  while (i < pieces_.size()) {
    Piece& p = pieces_[i];
    if (p.newline) {
      p.line = static_cast<int>(lines_.size()) - 1;
      // The newline's own size counts, so an empty line still takes up height.
      lines_.back().height = std::max(lines_.back().height, p.size * kLineSpacing);
      lines_.emplace_back();
      x = 0.0f;
      wrapped = false;
      ++i;
      continue;
    }
    // A word is every piece up to the next space, whichever runs they come from.
    std::size_t end = i + 1;
    float width = p.width;
    if (!p.space) {
      while (end < pieces_.size() && !pieces_[end].space && !pieces_[end].newline) width += pieces_[end++].width;
      // With a limit of 100, a word 30 wide at x 80 moves to the next line. The x > 0 test keeps a
      // word wider than the box on the line it starts, where it overflows instead of leaving a
      // blank line above.
      if (x > 0.0f && x + width > maxWidth) {
        lines_.emplace_back();
        x = 0.0f;
        wrapped = true;
      }
    } else if (x == 0.0f && wrapped) {
      p.width = 0.0f;  // spaces where a line wrapped are dropped
    }
    for (std::size_t k = i; k < end; ++k) {
      Piece& q = pieces_[k];
      Line& line = lines_.back();
      q.line = static_cast<int>(lines_.size()) - 1;
      q.x = x;
      x += q.width;
      line.height = std::max(line.height, q.size * kLineSpacing);
      // Ascent is scaled from the baked size to the drawn one. The line keeps the largest, which
      // puts runs of different sizes on one baseline.
      line.ascent = std::max(line.ascent, q.font->Ascent * q.size / q.font->FontSize);
      if (!q.space) line.width = x;  // trailing spaces do not count when a line is aligned
    }
    i = end;
  }
}

void TextDrawer::drawPieces(ImDrawList& list, const TextBox& box, const RunColors& colors, bool shadow) {
  float blockHeight = 0.0f;
  for (const Line& l : lines_) blockHeight += l.height;
  const float scale = atlas_.framebufferScale();
  // Rounds to whole physical pixels to keep glyphs sharp: at scale 2, 10.3 becomes 10.5.
  const auto snap = [scale](float v) { return std::floor(v * scale + 0.5f) / scale; };
  const float boxWidth = box.max.x - box.min.x;
  float top = box.min.y + (box.max.y - box.min.y - blockHeight) * verticalShare(box.alignment);
  std::size_t next = 0;
  for (std::size_t li = 0; li < lines_.size(); ++li) {
    const Line& line = lines_[li];
    const float left = box.min.x + (boxWidth - line.width) * horizontalShare(box.alignment);
    // The line's extra spacing is split above and below its glyphs.
    const float baseline = top + line.ascent + line.height * (1.0f - 1.0f / kLineSpacing) * 0.5f;
    // next carries on from line to line, which works because breakLines numbers the pieces in
    // ascending order.
    for (; next < pieces_.size() && pieces_[next].line == static_cast<int>(li); ++next) {
      const Piece& p = pieces_[next];
      if (p.space || p.newline) continue;
      glm::vec4 c = p.run->color == colors.base ? colors.drawn : p.run->color * glm::vec4(1, 1, 1, colors.fade);
      if (c.a <= 0.004f) continue;
      const float ascent = p.font->Ascent * p.size / p.font->FontSize;
      ImVec2 pos(snap(left + p.x), snap(baseline - ascent));
      if (shadow) {
        // Only light text gets a shadow; on dark text it would read as a blur.
        if (0.299f * c.r + 0.587f * c.g + 0.114f * c.b < 0.55f) continue;
        const float offset = std::max(1.0f, p.size * 0.06f);
        pos = ImVec2(pos.x, pos.y + offset);
        c = glm::vec4(0.0f, 0.0f, 0.05f, 0.4f * c.a);
      }
      // Remembers where this piece's vertices begin, so the slant below moves only them. Points
      // above the baseline shift right and descenders shift left.
      const int firstVertex = list.VtxBuffer.Size;
      list.AddText(p.font, p.size, pos, toImColor(c), p.run->text.data() + p.begin, p.run->text.data() + p.end);
      if (p.run->italic) {
        const float y0 = pos.y + ascent;
        for (int v = firstVertex; v < list.VtxBuffer.Size; ++v) {
          list.VtxBuffer[v].pos.x += (y0 - list.VtxBuffer[v].pos.y) * kItalicSlant;
        }
      }
    }
    top += line.height;
  }
}

void TextDrawer::draw(ImDrawList& list, std::span<const TextRun> runs, const TextBox& box, const RunColors& colors) {
  if (runs.empty() || box.size <= 0.0f) return;
  measure(runs, box);
  if (pieces_.empty()) return;
  breakLines(box);
  // All shadows go down before any text, so a shadow cannot darken a neighbouring letter.
  drawPieces(list, box, colors, true);
  drawPieces(list, box, colors, false);
}

}  // namespace zq
