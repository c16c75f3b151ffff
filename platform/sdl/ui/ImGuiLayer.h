// Owns the Dear ImGui context that the UI and the inspector draw through, with ImGui's SDL2
// and OpenGL 3 backends, the UI atlas (fonts and sprites) and the inspector. Each frame:
//
//   layer.processEvent(e)          for every SDL event; true: the inspector took it
//   layer.beginFrame();
//   uiRenderer.draw(world);        the game's widgets and immediate-mode layer
//   layer.overlay().draw(world, stats);
//   layer.endFrame();              draws it all into the bound framebuffer
//
// F1 shows and hides the inspector in any scene.
#pragma once

#include <memory>

#include "platform/sdl/ui/DebugOverlay.h"
#include "platform/sdl/ui/UiAtlas.h"

struct SDL_Window;
union SDL_Event;
struct ImGuiContext;

namespace zq {

class ImGuiLayer {
 public:
  ImGuiLayer();
  ~ImGuiLayer();
  ImGuiLayer(const ImGuiLayer&) = delete;
  ImGuiLayer& operator=(const ImGuiLayer&) = delete;

  /// Creates the context and backends for this window and its current GL context; false (with
  /// one log line) when the backends cannot start.
  bool init(SDL_Window* window, void* glContext, const UiAtlasSettings& settings = {});
  /// Releases everything (also done by the destructor); needs the GL context still current.
  void shutdown();
  bool initialized() const { return context_ != nullptr; }

  /// Feeds one SDL event to ImGui. True when the game should not also get it: F1 (which
  /// toggles the inspector), and pointer and key events the open inspector is using.
  bool processEvent(const SDL_Event& event);
  void beginFrame();
  /// Draws the frame's UI and inspector over whatever the framebuffer holds.
  void endFrame();

  DebugOverlay& overlay() { return overlay_; }
  UiAtlas& atlas() { return atlas_; }
  /// Draw calls the last endFrame issued.
  int drawCalls() const { return drawCalls_; }

 private:
  ImGuiContext* context_ = nullptr;
  bool inFrame_ = false;
  int drawCalls_ = 0;
  UiAtlas atlas_;
  DebugOverlay overlay_;
};

}  // namespace zq
