// Draws the world's user interface over the scene: every root canvas in sort order with its
// widgets, the open dropdown list over its canvas, then the immediate-mode layer's commands.
//
// The engine's screen (InputState's size in pixels, origin bottom-left, +Y up) is stretched
// over the whole drawable, so canvases scaled from their reference resolution land where the
// event system hits them. Images draw their sprite (UiAtlas) or a plain rectangle in their
// colour, cut to their fill; panel and button sprites are nine-sliced with round corners and
// a soft shadow. A pressed button (or a held EventTrigger button) shrinks a little under the
// finger; a disabled one is greyed. Call between ImGuiLayer::beginFrame and endFrame.
#pragma once

#include <imgui.h>

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/RichText.h"
#include "engine/ui/UiRect.h"
#include "platform/sdl/ui/FillGeometry.h"
#include "platform/sdl/ui/TextDrawer.h"

namespace zq {

class World;
class Canvas;
class Graphic;
class Image;
class Text;
class Dropdown;
class SceneObject;
class ImGuiLayer;
class UiAtlas;
struct GuiCommand;
class ImmediateGui;
struct SpriteFrame;

class UiRenderer {
 public:
  explicit UiRenderer(ImGuiLayer& layer);

  void draw(World& world);

 private:
  // Screen pixels (bottom-left origin) to ImGui display units (top-left origin).
  struct ScreenMap {
    glm::vec2 scale{1.0f};
    float screenHeight = 720.0f;
    ImVec2 min(const UiRect& r) const { return ImVec2(r.x * scale.x, (screenHeight - r.yMax()) * scale.y); }
    ImVec2 max(const UiRect& r) const { return ImVec2(r.xMax() * scale.x, (screenHeight - r.y) * scale.y); }
  };
  // How a widget's state changes the way a graphic draws.
  struct Look {
    float scale = 1.0f;
    glm::vec2 pivot{0.0f};  // screen pixels
    float shade = 1.0f;
    bool greyed = false;
  };
  struct CachedRuns {
    std::string source;
    glm::vec4 base{0.0f};
    bool rich = true;
    std::vector<TextRun> runs;
    std::uint64_t seen = 0;
  };

  void collectCanvases(World& world);
  void collectPressed(World& world);
  Look lookOf(const Graphic& g) const;
  UiRect applyLook(const UiRect& r, const Look& look) const;
  void drawImage(const Image& image);
  void drawText(const Text& text);
  void drawDropdownList(const Dropdown& dropdown, glm::vec2 pointer);
  void drawGuiCommand(const ImmediateGui& gui, const GuiCommand& c, std::size_t index);
  /// A sprite (or a plain rectangle when `frame` is null) over `r`, cut to `fill` when given.
  void drawSprite(const SpriteFrame* frame, ImVec2 min, ImVec2 max, float cornerUnits, glm::vec4 color,
                  const FillSpec* fill);
  void drawPanel(ImVec2 min, ImVec2 max, float radius, glm::vec4 color, bool shadow);
  void drawShadow(ImVec2 min, ImVec2 max, float radius, float alpha);
  void emit(const FillPolygon& poly, ImVec2 min, ImVec2 size, ImU32 color);
  const std::vector<TextRun>& runsOf(const Text& text);
  const std::vector<TextRun>& runsOf(std::string_view text, glm::vec4 color, std::size_t slot);

  ImGuiLayer& layer_;
  UiAtlas& atlas_;
  TextDrawer text_;
  ImDrawList* list_ = nullptr;
  ScreenMap map_;
  std::uint64_t frame_ = 0;
  std::vector<Canvas*> canvases_;
  std::vector<Graphic*> graphics_;
  std::array<const SceneObject*, 16> pressed_{};
  std::size_t pressedCount_ = 0;
  std::unordered_map<std::uint64_t, CachedRuns> textRuns_;
  std::vector<CachedRuns> guiRuns_;
  std::vector<TextRun> scratchRuns_;
  std::set<std::string, std::less<>> warnedFonts_;
};

}  // namespace zq
