// The fonts and sprites the UI draws with. DejaVu Sans (regular and bold, at a few sizes) and
// every built-in sprite share Dear ImGui's font atlas, so a whole screen of widgets is one draw
// call; a sprite a scene names that has a file under content/textures (NAME.png) gets its own
// texture, loaded the first time it is drawn.
//
// Missing files: without the font, one warning and ImGui's built-in font for every text; a
// sprite that is neither a file nor built in, one warning naming the file and the object, and
// the widget draws as a plain rectangle in its colour.
#pragma once

#include <imgui.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zq {

class SceneObject;

struct UiAtlasSettings {
  std::string fontDir = "/usr/share/fonts/truetype/dejavu";
  std::string contentDir = "content";
};

/// One picture of a sprite in a texture.
struct SpriteFrame {
  ImTextureID texture = nullptr;  // null: the ImGui font atlas
  ImVec2 uv0;
  ImVec2 uv1;
  int width = 0;   // texels
  int height = 0;
  int border = 0;  // texels each side of a nine-sliced frame, else 0
  bool shadowed = false;
};

class UiAtlas {
 public:
  UiAtlas() = default;
  UiAtlas(const UiAtlas&) = delete;
  UiAtlas& operator=(const UiAtlas&) = delete;

  /// Fills the current ImGui context's font atlas; call before the renderer backend uploads
  /// it. `framebufferScale` is drawable pixels per window unit (2 on a high-DPI screen).
  void build(const UiAtlasSettings& settings, float framebufferScale);
  /// Frees the textures of file sprites (needs the GL context that made them).
  void releaseTextures();

  /// The inspector's font (ImGui's default font for the context).
  ImFont* inspectorFont() const { return overlayFont_; }
  /// The UI face for glyphs `pixels` high on screen.
  ImFont* font(bool bold, float pixels) const;
  bool usingFallbackFont() const { return fallbackFont_; }
  float framebufferScale() const { return framebufferScale_; }

  /// The frame of sprite `name` best for how large it shows: `borderPixels` is the border of
  /// a nine-sliced sprite on screen, `sizePixels` the larger side of any other. Nullptr when
  /// there is no such sprite (warns once, naming `owner`); an empty name is a plain rectangle,
  /// nullptr without a warning.
  const SpriteFrame* sprite(std::string_view name, float borderPixels, float sizePixels, const SceneObject* owner);
  /// A texel of solid white in the atlas, for plain rectangles.
  ImVec2 whiteUv() const;

 private:
  struct Sprite {
    std::vector<SpriteFrame> frames;  // smallest first
    std::vector<unsigned> textures;   // GL textures this sprite owns
  };
  struct PendingRect {
    int rectId;
    std::string name;
    int size;
  };
  const Sprite& load(std::string_view name, const SceneObject* owner);
  std::string texturePath(std::string_view name) const;
  void paintSprites();

  UiAtlasSettings settings_;
  float framebufferScale_ = 1.0f;
  ImFont* overlayFont_ = nullptr;
  std::vector<std::pair<float, ImFont*>> regular_;  // baked pixel size, font; smallest first
  std::vector<std::pair<float, ImFont*>> bold_;
  bool fallbackFont_ = false;
  std::vector<PendingRect> pending_;
  std::map<std::string, Sprite, std::less<>> sprites_;
};

}  // namespace zq
