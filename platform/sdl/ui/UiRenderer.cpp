/*
 * Turns the widgets of a world into triangles on ImGui's background draw list, once per frame.
 * draw() first sets the screen mapping and frame number, then gathers pressed objects and
 * canvases, because the drawing methods read that shared state. Each graphic gets a Look from the
 * widget above it, is scaled in screen pixels, mapped to display units, and ends up either in the
 * text drawer or in drawSprite, which builds quads, cuts them to a fill and passes them to emit.
 * Parsed text runs are kept between frames and parsed again only when their source changes.
 */
#include "platform/sdl/ui/UiRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventSystem.h"
#include "platform/sdl/ui/ImGuiLayer.h"
#include "platform/sdl/ui/UiAtlas.h"

namespace zq {
namespace {

constexpr float kCornerUnits = 22.0f;     // corner radius of panels and buttons (canvas units)
constexpr float kPressedScale = 0.94f;    // a pressed button shrinks under the finger
constexpr std::uint64_t kCacheFrames = 600;  // texts not drawn for this long leave the cache
const glm::vec4 kAccent(0.23f, 0.51f, 0.96f, 1.0f);
const glm::vec4 kListText(0.12f, 0.14f, 0.20f, 1.0f);
const glm::vec4 kChosenText(0.16f, 0.38f, 0.80f, 1.0f);

ImU32 toImColor(glm::vec4 c) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, std::clamp(c.a, 0.0f, 1.0f)));
}

// A quad over [p0, p1] (fractions of the drawn rectangle, +Y up) showing texture coordinates
// u0..u1 left to right and vBottom..vTop bottom to top.
FillPolygon quad(glm::vec2 p0, glm::vec2 p1, float u0, float u1, float vBottom, float vTop) {
  FillPolygon q;
  q.count = 4;
  q.v[0] = {{p0.x, p0.y}, {u0, vBottom}};
  q.v[1] = {{p1.x, p0.y}, {u1, vBottom}};
  q.v[2] = {{p1.x, p1.y}, {u1, vTop}};
  q.v[3] = {{p0.x, p1.y}, {u0, vTop}};
  return q;
}

// The weights sum to 1, so white stays 1 and a neutral grey keeps its own value.
float luma(glm::vec4 c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

}  // namespace

// The atlas reference is taken from the layer, so the layer must outlive the renderer.
// scratchRuns_ is given its single element here, and drawDropdownList relies on it being there
// when it calls front().
UiRenderer::UiRenderer(ImGuiLayer& layer) : layer_(layer), atlas_(layer.atlas()), text_(layer.atlas()) {
  canvases_.reserve(16);
  graphics_.reserve(512);
  textRuns_.reserve(256);
  scratchRuns_.resize(1);
}

// Needs a current ImGui frame, since it takes the draw list and display size from the context.
// Order on screen is order of submission: whatever is added later covers what came before.
void UiRenderer::draw(World& world) {
  if (!layer_.initialized()) return;
  list_ = ImGui::GetBackgroundDrawList();
  const ImGuiIO& io = ImGui::GetIO();
  const InputState* input = world.service<InputState>();
  const glm::vec2 screen = input ? input->screenSize() : glm::vec2(1280.0f, 720.0f);
  // The maximum with 1 keeps a zero-sized screen from dividing by zero. A 2560x1440 screen on a
  // 1280x720 display gives a scale of 0.5 on both axes.
  map_.scale = glm::vec2(io.DisplaySize.x, io.DisplaySize.y) / glm::max(screen, glm::vec2(1.0f));
  map_.screenHeight = screen.y;
  // Counted up before any drawing, so the first frame is 1 and a `seen` of 0 can mean an entry
  // that has not been filled yet.
  ++frame_;

  collectPressed(world);
  collectCanvases(world);
  const UiEventSystem* events = UiEventSystem::of(world);
  const Dropdown* open = events ? events->openDropdown() : nullptr;
  // A point far off the screen stands for "no pointer", so that no row of an open list is
  // highlighted. A mouse takes precedence over the first touch.
  glm::vec2 pointer(-1e9f);
  if (input && input->mousePresent()) {
    pointer = input->mousePosition();
  } else if (input && input->touchCount() > 0) {
    pointer = input->touch(0).position;
  }
  for (Canvas* canvas : canvases_) {
    graphics_.clear();
    canvas->collectGraphics(graphics_);
    for (Graphic* g : graphics_) {
      if (const auto* image = dynamic_cast<const Image*>(g)) {
        drawImage(*image);
      } else if (const auto* text = dynamic_cast<const Text*>(g)) {
        drawText(*text);
      }
    }
    // The list is drawn straight after the graphics of its own canvas, so it covers those but
    // stays under canvases that come later in the order.
    const RectTransform* openRect = open ? open->rectTransform() : nullptr;
    if (openRect && openRect->canvas() == canvas) drawDropdownList(*open, pointer);
  }
  if (const ImmediateGui* gui = ImmediateGui::of(world)) {
    const auto& commands = gui->commands();
    // The index doubles as the cache slot in guiRuns_, so a command that keeps its place and
    // content from frame to frame is not parsed again.
    for (std::size_t i = 0; i < commands.size(); ++i) drawGuiCommand(*gui, commands[i], i);
  }
  // The sweep runs only every 600 frames, so an entry can outlast the limit: a text last seen at
  // frame 600 survives the sweep at 1200 (600 + 600 is not below 1200) and goes at 1800.
  if (frame_ % kCacheFrames == 0) {
    std::erase_if(textRuns_, [&](const auto& e) { return e.second.seen + kCacheFrames < frame_; });
  }
}

void UiRenderer::collectCanvases(World& world) {
  if (UiEventSystem* events = UiEventSystem::of(world)) {
    canvases_ = events->canvasesInDrawOrder();
    return;
  }
  // Without the event system: every enabled root canvas, in sort order.
  canvases_.clear();
  world.forEachObject([this](SceneObject& o) {
    Canvas* c = o.activeInHierarchy() ? o.getComponent<Canvas>() : nullptr;
    if (c && c->enabled() && c->isRootCanvas()) canvases_.push_back(c);
  });
  // A stable sort keeps canvases of equal sortOrder in the order the world visited them, so they
  // don't swap places between frames.
  std::stable_sort(canvases_.begin(), canvases_.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
}

// Rebuilds the list of objects held by a pointer. The raw pointers are meant for this frame only,
// and entries past pressedCount_ are left over from earlier frames and must not be read. The count
// is reset before the early return, so losing a service also clears the list. Presses beyond the
// array's 16 places are ignored.
void UiRenderer::collectPressed(World& world) {
  pressedCount_ = 0;
  const UiEventSystem* events = UiEventSystem::of(world);
  const InputState* input = world.service<InputState>();
  if (!events || !input) return;
  for (const Pointer& p : input->pointers()) {
    const PointerEventData* data = events->pointerData(p.id);
    const SceneObject* pressed = data ? data->pointerPress.get() : nullptr;
    if (pressed && pressedCount_ < pressed_.size()) pressed_[pressedCount_++] = pressed;
  }
}

// Walks from the graphic's own object up through its parents and stops at the first Selectable, or
// at the first held object with an EventTrigger. A label inside a button therefore takes the
// button's state, and gets the button's centre as pivot, so label and background shrink together
// as one piece.
UiRenderer::Look UiRenderer::lookOf(const Graphic& g) const {
  Look look;
  for (const SceneObject* o = &g.object(); o; o = o->parent()) {
    // The nearest widget decides; buttons are the ones that move under a finger.
    for (const auto& c : o->components()) {
      const auto* s = dynamic_cast<const Selectable*>(c.get());
      if (!s) continue;
      const SelectionState state = s->state();
      const RectTransform* rt = s->rectTransform();
      if (state == SelectionState::Pressed && dynamic_cast<const Button*>(s) && rt) {
        look.scale = kPressedScale;
        look.pivot = rt->screenRect().center();
      }
      // Only the graphic the widget names as its own is greyed; other graphics below a disabled
      // widget keep their colours.
      look.greyed = state == SelectionState::Disabled && s->graphic() == &g;
      return look;
    }
    // The search covers only the filled part of the array. A held object without an EventTrigger
    // doesn't end the walk, so a parent can still decide.
    const bool held = std::find(pressed_.begin(), pressed_.begin() + static_cast<std::ptrdiff_t>(pressedCount_), o) !=
                      pressed_.begin() + static_cast<std::ptrdiff_t>(pressedCount_);
    const RectTransform* rt = o->getComponent<RectTransform>();
    if (held && rt && o->getComponent<EventTrigger>()) {
      // Hold buttons made of a plain image: they darken and shrink while held.
      look.scale = kPressedScale;
      look.pivot = rt->screenRect().center();
      look.shade = 0.8f;
      return look;
    }
  }
  return look;
}

UiRect UiRenderer::applyLook(const UiRect& r, const Look& look) const {
  if (look.scale == 1.0f) return r;
  const glm::vec2 mn = look.pivot + (r.min() - look.pivot) * look.scale;
  const glm::vec2 mx = look.pivot + (r.max() - look.pivot) * look.scale;
  return UiRect::fromMinMax(mn, mx);
}

// Writes the polygon as a triangle fan around vertex 0, so it must be convex. A quad takes 4
// vertices and 6 indices: 0,1,2 and 0,2,3. The counts reserved must match exactly what is written
// below.
void UiRenderer::emit(const FillPolygon& poly, ImVec2 min, ImVec2 size, ImU32 color) {
  if (poly.count < 3) return;
  list_->PrimReserve((poly.count - 2) * 3, poly.count);
  // Read after PrimReserve, which can start a new vertex offset and reset this index, and before
  // PrimWriteVtx, which advances it.
  const auto base = static_cast<ImDrawIdx>(list_->_VtxCurrentIdx);
  for (int i = 0; i < poly.count; ++i) {
    const FillVertex& v = poly.v[static_cast<std::size_t>(i)];
    // Polygon positions run upward while ImGui's y runs downward, hence the 1 - y.
    list_->PrimWriteVtx(ImVec2(min.x + v.pos.x * size.x, min.y + (1.0f - v.pos.y) * size.y), ImVec2(v.uv.x, v.uv.y),
                        color);
  }
  for (int i = 1; i + 1 < poly.count; ++i) {
    list_->PrimWriteIdx(base);
    list_->PrimWriteIdx(static_cast<ImDrawIdx>(base + i));
    list_->PrimWriteIdx(static_cast<ImDrawIdx>(base + i + 1));
  }
}

void UiRenderer::drawSprite(const SpriteFrame* frame, ImVec2 min, ImVec2 max, float border, glm::vec4 color,
                            const FillSpec* fill) {
  const ImVec2 size(max.x - min.x, max.y - min.y);
  if (size.x <= 0.0f || size.y <= 0.0f || color.a <= 0.002f) return;
  const ImTextureID texture = frame && frame->texture ? frame->texture : ImGui::GetIO().Fonts->TexID;
  // The texture is pushed only when it differs from the current one, since a change starts a new
  // draw command and breaks batching. The matching pop at the end depends on the same flag.
  const bool push = texture != list_->_CmdHeader.TextureId;
  if (push) list_->PushTextureID(texture);

  FillPolygon cells[9];
  int cellCount = 0;
  if (!frame) {
    // All four corners share one white texel, so the quad shows just the vertex colour.
    const ImVec2 w = atlas_.whiteUv();
    cells[cellCount++] = quad({0, 0}, {1, 1}, w.x, w.x, w.y, w.y);
  } else if (frame->border <= 0) {
    cells[cellCount++] = quad({0, 0}, {1, 1}, frame->uv0.x, frame->uv1.x, frame->uv1.y, frame->uv0.y);
  } else {
    // Nine slices: corners keep their size, edges and the middle stretch. The outer texture
    // coordinates stay half a texel inside the frame so filtering never reads a neighbour.
    const float bx = std::min(border / size.x, 0.5f);
    const float by = std::min(border / size.y, 0.5f);
    const float tx = static_cast<float>(frame->border) / static_cast<float>(frame->width);
    const float ty = static_cast<float>(frame->border) / static_cast<float>(frame->height);
    const float ex = 0.5f / static_cast<float>(frame->width);
    const float ey = 0.5f / static_cast<float>(frame->height);
    const float xs[4] = {0.0f, bx, 1.0f - bx, 1.0f};
    const float ys[4] = {0.0f, by, 1.0f - by, 1.0f};
    const auto u = [&](float t) { return frame->uv0.x + t * (frame->uv1.x - frame->uv0.x); };
    const auto v = [&](float t) { return frame->uv0.y + t * (frame->uv1.y - frame->uv0.y); };
    const float us[4] = {u(ex), u(tx), u(1.0f - tx), u(1.0f - ex)};
    const float vs[4] = {v(1.0f - ey), v(1.0f - ty), v(ty), v(ey)};  // bottom to top
    for (int j = 0; j < 3; ++j) {
      for (int i = 0; i < 3; ++i) {
        // When a border reaches the cap of 0.5 the middle column or row has no extent, and its
        // cells are skipped.
        if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
        cells[cellCount++] = quad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, us[i], us[i + 1], vs[j], vs[j + 1]);
      }
    }
  }
  const ImU32 c = toImColor(color);
  FillPolygon pieces[kMaxFillPieces];
  for (int i = 0; i < cellCount; ++i) {
    if (!fill) {
      emit(cells[i], min, size, c);
      continue;
    }
    // Cells are in fractions of the whole rectangle, not of themselves, so one fill cuts straight
    // across all nine slices. A cell may come back as several pieces or none.
    const int n = clipToFill(cells[i], *fill, pieces);
    for (int k = 0; k < n; ++k) emit(pieces[k], min, size, c);
  }
  if (push) list_->PopTextureID();
}

// Must be drawn before the shape it belongs to. For a radius of 20 the spread is 15 and the drop
// 5.25, so the shadow reaches 15 out at the sides, 9.75 above and 20.25 below.
void UiRenderer::drawShadow(ImVec2 min, ImVec2 max, float radius, float alpha) {
  // A little larger than the shape and dropped a little, as from a light above the screen.
  const float spread = radius * 0.6f + 3.0f;
  const float drop = spread * 0.35f;
  const ImVec2 smin(min.x - spread, min.y - spread + drop);
  const ImVec2 smax(max.x + spread, max.y + spread + drop);
  drawSprite(atlas_.sprite("shadow", 2.0f * spread * atlas_.framebufferScale(), 0.0f, nullptr), smin, smax,
             1.8f * spread, glm::vec4(1, 1, 1, alpha), nullptr);
}

void UiRenderer::drawPanel(ImVec2 min, ImVec2 max, float radius, glm::vec4 color, bool shadow) {
  if (shadow) drawShadow(min, max, radius, color.a);
  // The atlas picks a frame by drawable pixels, so the radius in display units is multiplied by
  // the framebuffer scale; the drawn border stays in display units.
  drawSprite(atlas_.sprite("panel", radius * atlas_.framebufferScale(), 0.0f, nullptr), min, max, radius, color,
             nullptr);
}

void UiRenderer::drawImage(const Image& image) {
  const RectTransform* rt = image.rectTransform();
  if (!rt) return;
  const Look look = lookOf(image);
  const UiRect r = applyLook(rt->screenRect(), look);
  if (r.width <= 0.0f || r.height <= 0.0f) return;
  glm::vec4 c = image.drawColor();
  // Moves the colour 60% of the way to its own grey and leaves alpha alone: pure red (1, 0, 0)
  // becomes about (0.58, 0.18, 0.18).
  if (look.greyed) c = glm::vec4(glm::mix(glm::vec3(c), glm::vec3(luma(c)), 0.6f), c.a);
  c = glm::vec4(glm::vec3(c) * look.shade, c.a);
  // Leaving here also spares an invisible image the sprite lookup, which may load a file.
  if (c.a <= 0.002f) return;

  ImVec2 min = map_.min(r);
  ImVec2 max = map_.max(r);
  const float w = max.x - min.x;
  const float h = max.y - min.y;
  const float unit = rt->screenScale().y * map_.scale.y * look.scale;  // display units per canvas unit
  // Half the shorter side is the limit, so a 30 by 80 image at unit 1 gets a corner of 15 instead
  // of 22.
  const float corner = std::min(0.5f * std::min(w, h), kCornerUnits * unit);
  const float fb = atlas_.framebufferScale();
  const SpriteFrame* frame = atlas_.sprite(image.sprite, corner * fb, std::max(w, h) * fb, &image.object());
  if (frame && frame->border == 0 && image.preserveAspect && frame->height > 0) {
    // Fitted inside the rectangle, centred.
    const float aspect = static_cast<float>(frame->width) / static_cast<float>(frame->height);
    // A square frame in a 200 by 100 rectangle gets fw = min(200, 100) = 100 and is moved 50 to
    // the right. `max` is computed from the new `min`, so the order of the two assignments
    // matters.
    const float fw = std::min(w, h * aspect);
    const float fh = fw / aspect;
    min = ImVec2(min.x + (w - fw) * 0.5f, min.y + (h - fh) * 0.5f);
    max = ImVec2(min.x + fw, min.y + fh);
  }
  const bool filled = image.type == ImageType::Filled;
  const FillSpec fill{image.fillMethod, image.fillOrigin, image.fillClockwise, image.fillAmount};
  // The shadow follows the full rectangle, so it is left out for filled images, which may show
  // only a part of it, and for fainter ones.
  if (frame && frame->shadowed && !filled && c.a >= 0.6f) drawShadow(min, max, corner, c.a);
  drawSprite(frame, min, max, corner, c, filled ? &fill : nullptr);
}

// The key joins slot and generation, so a slot used again under a new generation gets its own
// entry. The comparison uses the text's plain colour, not the drawn one, so a fade doesn't cause
// parsing every frame.
const std::vector<TextRun>& UiRenderer::runsOf(const Text& text) {
  const std::uint64_t key = static_cast<std::uint64_t>(text.handleSlot()) << 32 | text.handleGeneration();
  CachedRuns& e = textRuns_[key];
  if (e.seen == 0 || e.source != text.text || e.base != text.color || e.rich != text.richText) {
    e.source = text.text;
    e.base = text.color;
    e.rich = text.richText;
    text.runs(e.runs);
  }
  e.seen = frame_;
  return e.runs;
}

// Growing the vector can move its entries, so the returned reference holds only until the next
// call with a higher slot.
const std::vector<TextRun>& UiRenderer::runsOf(std::string_view text, glm::vec4 color, std::size_t slot) {
  if (guiRuns_.size() <= slot) guiRuns_.resize(slot + 1);
  CachedRuns& e = guiRuns_[slot];
  if (e.seen == 0 || e.source != text || e.base != color) {
    e.source = text;
    e.base = color;
    parseRichText(text, color, e.runs);
  }
  e.seen = frame_;
  return e.runs;
}

void UiRenderer::drawText(const Text& text) {
  const RectTransform* rt = text.rectTransform();
  if (!rt || text.text.empty()) return;
  // insert() reports true only for a name not yet in the set, which limits the warning to one per
  // font name, whatever number of texts use it.
  if (!text.font.empty() && warnedFonts_.insert(text.font).second) {
    Log::warning("ui: font '{}' (object '{}') is not available; the text uses DejaVu Sans", text.font,
                 text.object().path());
  }
  const Look look = lookOf(text);
  const UiRect r = applyLook(rt->screenRect(), look);
  glm::vec4 c = text.drawColor();
  c = glm::vec4(glm::vec3(c) * look.shade, c.a);
  const float unit = rt->screenScale().y * map_.scale.y * look.scale;
  TextBox box;
  box.min = map_.min(r);
  box.max = map_.max(r);
  box.size = static_cast<float>(text.fontSize) * unit;
  box.unitScale = unit;
  box.alignment = text.alignment;
  // The cached runs were made with text.color, so the colour to draw with and the fade are handed
  // over separately at draw time.
  const RunColors colors{text.color, c, text.crossFadeAlpha * CanvasGroup::alphaOf(text.object())};
  text_.draw(*list_, runsOf(text), box, colors);
}

void UiRenderer::drawDropdownList(const Dropdown& dropdown, glm::vec2 pointer) {
  const int n = static_cast<int>(dropdown.options.size());
  const RectTransform* rt = dropdown.rectTransform();
  if (n == 0 || !rt) return;
  const UiRect first = dropdown.optionRect(0);
  const UiRect last = dropdown.optionRect(n - 1);
  // Relies on option 0 being the top row and the last option the bottom one: the box spans from
  // the lower left of the last to the upper right of the first.
  const UiRect all = UiRect::fromMinMax(last.min(), first.max());
  const float unit = rt->screenScale().y * map_.scale.y;
  const float rowHeight = first.height * map_.scale.y;
  const float radius = std::min(0.5f * rowHeight, 14.0f * unit);
  drawPanel(map_.min(all), map_.max(all), radius, glm::vec4(0.98f, 0.98f, 1.0f, 1.0f), true);

  const int hovered = dropdown.optionAt(pointer);
  const Text* caption = dropdown.captionText.get();
  // Without a caption to copy the size from, the text takes 42% of the row height.
  const float fontSize = caption ? static_cast<float>(caption->fontSize) * unit : rowHeight * 0.42f;
  const float inset = 5.0f * unit;
  for (int i = 0; i < n; ++i) {
    const UiRect row = dropdown.optionRect(i);
    ImVec2 min = map_.min(row);
    ImVec2 max = map_.max(row);
    min = ImVec2(min.x + inset, min.y + inset * 0.5f);
    max = ImVec2(max.x - inset, max.y - inset * 0.5f);
    const bool chosen = i == dropdown.value();
    // The chosen row keeps its accent tint even when the pointer is over it.
    if (chosen || i == hovered) {
      drawPanel(min, max, radius * 0.7f, chosen ? glm::vec4(glm::vec3(kAccent), 0.16f) : glm::vec4(0, 0, 0, 0.06f),
                false);
    }
    // The one scratch run is overwritten for each row, which avoids building a new vector per
    // option.
    TextRun& run = scratchRuns_.front();
    run.text = dropdown.options[static_cast<std::size_t>(i)];
    run.color = chosen ? kChosenText : kListText;
    run.bold = chosen;
    TextBox box;
    box.min = ImVec2(min.x + 12.0f * unit, min.y);
    box.max = ImVec2(max.x - rowHeight * 0.6f, max.y);
    box.size = fontSize;
    box.unitScale = unit;
    box.alignment = TextAnchor::MiddleLeft;
    box.wrap = false;
    text_.draw(*list_, scratchRuns_, box, RunColors{run.color, run.color, 1.0f});
    if (chosen) {
      // A check mark at the row's right end.
      const float s = (max.y - min.y) * 0.6f;
      // Centres the mark vertically: in a highlight 35 high, s is 21 and the mark starts 7 below
      // the top.
      const ImVec2 cmin(max.x - s - 8.0f * unit, (min.y + max.y - s) * 0.5f);
      drawSprite(atlas_.sprite("checkmark", 0.0f, s * atlas_.framebufferScale(), nullptr), cmin,
                 ImVec2(cmin.x + s, cmin.y + s), 0.0f, kAccent, nullptr);
    }
  }
}

// Command rectangles are already in screen pixels, so only the screen mapping applies and no
// canvas scale. A pressed command shrinks its rectangle around its own centre, but the font size
// is not scaled with it.
void UiRenderer::drawGuiCommand(const ImmediateGui& gui, const GuiCommand& c, std::size_t index) {
  const float unit = map_.scale.y;  // display units per screen pixel
  UiRect r = c.rect;
  if (c.pressed) {
    Look look;
    look.scale = 0.96f;
    look.pivot = r.center();
    r = applyLook(r, look);
  }
  const ImVec2 min = map_.min(r);
  const ImVec2 max = map_.max(r);
  const float h = max.y - min.y;
  const float radius = std::min(0.3f * std::min(max.x - min.x, h), 14.0f * unit);
  glm::vec4 bg = c.background;
  if (c.kind == GuiCommandKind::Button) {
    // Pressed is tested first, so it wins over hovered. A channel of 0.5 becomes 0.39 when pressed
    // and 0.56 when hovered.
    if (c.pressed) {
      bg = glm::vec4(glm::vec3(bg) * 0.78f, bg.a);
    } else if (c.hovered) {
      bg = glm::vec4(glm::mix(glm::vec3(bg), glm::vec3(1.0f), 0.12f), bg.a);
    }
  }
  if (bg.a > 0.002f) {
    const std::string_view sprite = gui.sprite(c);
    const float fb = atlas_.framebufferScale();
    if (!sprite.empty()) {
      const SpriteFrame* f = atlas_.sprite(sprite, radius * fb, std::max(max.x - min.x, h) * fb, nullptr);
      drawSprite(f, min, max, radius, bg, nullptr);
    } else {
      // Only a nearly opaque panel gets a shadow, as it would show through a translucent one.
      drawPanel(min, max, radius, bg, bg.a >= 0.95f);
    }
  }
  // With font size 20 at unit 1 the padding is 7; below about size 11.4 the minimum of 4 units
  // takes over. Only a Box is also padded at the top.
  const float pad = std::max(4.0f * unit, static_cast<float>(c.fontSize) * unit * 0.35f);
  TextBox box;
  box.min = ImVec2(min.x + pad, min.y + (c.kind == GuiCommandKind::Box ? pad * 0.6f : 0.0f));
  box.max = ImVec2(max.x - pad, max.y);
  box.size = static_cast<float>(c.fontSize) * unit;
  box.unitScale = unit;
  box.alignment = c.alignment;
  const std::vector<TextRun>& runs = runsOf(gui.text(c), c.textColor, index);
  text_.draw(*list_, runs, box, RunColors{c.textColor, c.textColor, 1.0f});
}

}  // namespace zq
