/*
 * Supplies the UI's fonts and sprites. build registers the font faces and reserves a rectangle in
 * ImGui's font atlas for each built-in sprite size, then paintSprites fills those rectangles once
 * packing has placed them. Sprites that come from files are loaded by sprite on first use, each
 * into its own GL texture, so lookups need the GL context current just as releaseTextures does.
 * Frames handed out live in sprites_ and become invalid when it is cleared.
 */
#include "platform/sdl/ui/UiAtlas.h"

#include <epoxy/gl.h>
#include <stb_image.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "platform/sdl/ui/BuiltinSprites.h"

namespace zq {
namespace {

// Latin-1, punctuation, arrows, shapes, stars and check marks: what menus and rewards show.
constexpr ImWchar kGlyphRanges[] = {0x0020, 0x00FF, 0x2010, 0x2027, 0x2030, 0x203A, 0x20AC, 0x20AC, 0x2190, 0x2195,
                                    0x25A0, 0x25CF, 0x2605, 0x2606, 0x2713, 0x2717, 0};
constexpr float kOverlayFontPixels = 15.0f;
// Must stay in ascending order: font takes the first face that is large enough.
constexpr float kUiFontPixels[] = {20.0f, 40.0f, 80.0f};

ImTextureID textureId(GLuint texture) { return reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(texture)); }

// A texture file name must stay inside content/textures.
bool safeSpriteName(std::string_view name) {
  // Separators are refused altogether, so a name such as "menu/button" cannot reach a subfolder
  // and ends up as a missing sprite.
  return !name.empty() && name.find("..") == std::string_view::npos && name.find('/') == std::string_view::npos &&
         name.find('\\') == std::string_view::npos && name.find(':') == std::string_view::npos;
}

}  // namespace

void UiAtlas::build(const UiAtlasSettings& settings, float framebufferScale) {
  settings_ = settings;
  framebufferScale_ = std::max(framebufferScale, 1.0f);
  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  // Clearing drops the old fonts and rectangles, so the pointers and ids held in the tables below
  // would dangle if they were kept.
  atlas.Clear();
  regular_.clear();
  bold_.clear();
  pending_.clear();
  sprites_.clear();

  const std::filesystem::path dir(settings.fontDir);
  const std::string regularPath = (dir / "DejaVuSans.ttf").string();
  const std::string boldPath = (dir / "DejaVuSans-Bold.ttf").string();
  std::error_code ec;
  // The error_code overload reports an unreadable path as not a file instead of throwing.
  fallbackFont_ = !std::filesystem::is_regular_file(regularPath, ec);
  if (fallbackFont_) {
    Log::warning("ui: font file '{}' not found; texts use the built-in font", regularPath);
    overlayFont_ = atlas.AddFontDefault();
    // Each size maps to the same built-in font, so font needs no special case for the fallback.
    for (float px : kUiFontPixels) {
      regular_.emplace_back(px, overlayFont_);
      bold_.emplace_back(px, overlayFont_);
    }
  } else {
    const bool haveBold = std::filesystem::is_regular_file(boldPath, ec);
    ImFontConfig config;
    config.OversampleH = 2;
    config.OversampleV = 1;
    // At scale 2 this bakes 30 pixel glyphs, which the global scale of 0.5 set below shows at 15.
    // TextDrawer passes explicit sizes to AddText and is not affected by that scale.
    overlayFont_ = atlas.AddFontFromFileTTF(regularPath.c_str(), kOverlayFontPixels * framebufferScale_, &config,
                                              kGlyphRanges);
    for (float px : kUiFontPixels) {
      // Large glyphs gain nothing from horizontal oversampling but atlas space.
      config.OversampleH = px < 30.0f ? 2 : 1;
      regular_.emplace_back(px, atlas.AddFontFromFileTTF(regularPath.c_str(), px, &config, kGlyphRanges));
      // Without a bold file, bold text uses the regular face of the same size, which was added
      // just above.
      bold_.emplace_back(px, haveBold ? atlas.AddFontFromFileTTF(boldPath.c_str(), px, &config, kGlyphRanges)
                                      : regular_.back().second);
    }
  }
  // The inspector's font is baked for the drawable's pixels and shown at window size.
  ImGui::GetIO().FontGlobalScale = fallbackFont_ ? 1.0f : 1.0f / framebufferScale_;
  ImGui::GetIO().FontDefault = overlayFont_;

  // A built-in skipped here has no entry in sprites_, so its first lookup falls through to load
  // and reads the file. The name "shadow" is exempt and keeps its built-in picture even when such
  // a file exists.
  for (const BuiltinSprite& s : builtinSprites()) {
    // A file of the same name replaces the built-in sprite.
    if (s.name != "shadow" && std::filesystem::is_regular_file(texturePath(s.name), ec)) continue;
    for (int size : s.sliced ? std::span<const int>(kSliceBorders) : std::span<const int>(kSpriteSizes)) {
      // One texel of margin all round: filtering at a sprite's edge must not reach its neighbour.
      const int texels = (s.sliced ? 2 * size + 2 : size) + 2;
      // A sliced sprite with border 8 reserves 2 * 8 + 2 + 2 = 20 texels a side, a plain one of 64
      // reserves 66. Only the id is stored, because the position is unknown until the atlas is
      // packed.
      pending_.push_back(PendingRect{atlas.AddCustomRectRegular(texels, texels), std::string(s.name), size});
    }
  }
  // Has to come after the last font and rectangle are added, since fetching the pixels packs the
  // atlas.
  paintSprites();
}

void UiAtlas::paintSprites() {
  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  unsigned char* pixels = nullptr;
  int width = 0;
  int height = 0;
  atlas.GetTexDataAsRGBA32(&pixels, &width, &height);  // builds the atlas, leaving the custom rects blank
  for (const PendingRect& p : pending_) {
    const BuiltinSprite* s = findBuiltinSprite(p.name);
    const ImFontAtlasCustomRect* rect = atlas.GetCustomRectByIndex(p.rectId);
    // A size that did not fit is left out, and lookups make do with the frames that were painted.
    if (!s || !rect || !rect->IsPacked()) continue;
    const SpriteImage img = paintBuiltinSprite(*s, p.size);
    // The margin repeats the edge's colour, fully transparent, so edges filter towards nothing
    // darker than themselves.
    for (int y = -1; y <= img.height; ++y) {
      for (int x = -1; x <= img.width; ++x) {
        const int sx = std::clamp(x, 0, img.width - 1);
        const int sy = std::clamp(y, 0, img.height - 1);
        std::uint32_t texel = img.pixels[static_cast<std::size_t>(sy) * static_cast<std::size_t>(img.width) +
                                         static_cast<std::size_t>(sx)];
        // Clears the alpha byte of margin texels and keeps their colour.
        if (x != sx || y != sy) texel &= 0x00FFFFFFu;
        const std::size_t at = static_cast<std::size_t>(rect->Y + 1 + y) * static_cast<std::size_t>(width) +
                               static_cast<std::size_t>(rect->X + 1 + x);
        std::memcpy(pixels + at * 4, &texel, 4);
      }
    }
    SpriteFrame f;  // texture null: the atlas, whose texture the backend makes later
    // The + 1 steps over the margin, so the frame covers only the picture: a rectangle at X 10
    // starts its picture at column 11.
    f.uv0 = ImVec2(static_cast<float>(rect->X + 1) / static_cast<float>(width),
                   static_cast<float>(rect->Y + 1) / static_cast<float>(height));
    f.uv1 = ImVec2(static_cast<float>(rect->X + 1 + img.width) / static_cast<float>(width),
                   static_cast<float>(rect->Y + 1 + img.height) / static_cast<float>(height));
    f.width = img.width;
    f.height = img.height;
    f.border = img.border;
    f.shadowed = s->shadowed;
    // Frames are appended in the order build queued them, and sprite relies on that order when it
    // takes the first one large enough.
    sprites_[p.name].frames.push_back(f);
  }
}

void UiAtlas::releaseTextures() {
  for (auto& [name, s] : sprites_) {
    if (!s.textures.empty()) glDeleteTextures(static_cast<GLsizei>(s.textures.size()), s.textures.data());
    s.textures.clear();
  }
  // This forgets the atlas sprites as well as the file ones, so build must run again before
  // built-in sprites can be drawn.
  sprites_.clear();
}

// Picks the smallest baked face at least as tall as asked, so glyphs are shrunk rather than
// enlarged: 28 pixels gets the 40 face. Above 80 the largest face is stretched.
ImFont* UiAtlas::font(bool bold, float pixels) const {
  const auto& faces = bold ? bold_ : regular_;
  if (faces.empty()) return ImGui::GetFont();
  for (const auto& [px, f] : faces) {
    if (px >= pixels) return f;
  }
  return faces.back().second;
}

ImVec2 UiAtlas::whiteUv() const { return ImGui::GetIO().Fonts->TexUvWhitePixel; }

const SpriteFrame* UiAtlas::sprite(std::string_view name, float borderPixels, float sizePixels,
                                   const SceneObject* owner) {
  if (name.empty()) return nullptr;
  auto it = sprites_.find(name);
  // A name that failed to load is found here as an entry without frames, so it returns null with
  // no second disk read or warning.
  const Sprite& s = it != sprites_.end() ? it->second : load(name, owner);
  if (s.frames.empty()) return nullptr;
  for (const SpriteFrame& f : s.frames) {
    // Sliced frames are compared by border width, the others by their longer side. If none is
    // large enough, the last frame is scaled up.
    const float size = static_cast<float>(f.border > 0 ? f.border : std::max(f.width, f.height));
    if (size >= (f.border > 0 ? borderPixels : sizePixels)) return &f;
  }
  return &s.frames.back();
}

std::string UiAtlas::texturePath(std::string_view name) const {
  return (std::filesystem::path(settings_.contentDir) / "textures" / (std::string(name) + ".png")).string();
}

// A file sprite (content/textures/NAME.png), loaded the first time it is drawn.
const UiAtlas::Sprite& UiAtlas::load(std::string_view name, const SceneObject* owner) {
  // The entry is created before the file is tried, which is what makes a failure stick.
  Sprite& s = sprites_[std::string(name)];
  const std::string path = texturePath(name);
  int w = 0;
  int h = 0;
  int channels = 0;
  unsigned char* data = safeSpriteName(name) ? stbi_load(path.c_str(), &w, &h, &channels, 4) : nullptr;
  if (!data) {
    Log::warning("ui: sprite file '{}' not found (object '{}'); drawing a plain rectangle", path,
                 owner ? owner->path() : std::string("?"));
    return s;
  }
  // Loading can happen in the middle of drawing, so the texture binding and unpack alignment are
  // saved here and put back after the upload.
  GLint previous = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
  GLint alignment = 4;
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // stb_image packs rows without padding. Under an alignment of 8, a row 3 pixels wide, 12 bytes,
  // would be read as 16 and the image would shear.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, data);
  glGenerateMipmap(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
  glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
  stbi_image_free(data);
  s.textures.push_back(texture);
  // The single frame spans the whole texture and has border 0, so sprite returns it whatever size
  // is asked for.
  s.frames.push_back(SpriteFrame{textureId(texture), ImVec2(0, 0), ImVec2(1, 1), w, h, 0, false});
  return s;
}

}  // namespace zq
