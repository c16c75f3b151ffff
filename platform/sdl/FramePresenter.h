// Puts each frame on the screen at the render point of the frame: the scene, the UI on top,
// the inspector overlay (F1), then the swap. Carries out screenshot requests (the P key, the
// --screenshot flag) from the frame just drawn.
#pragma once

#include <SDL.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/WorldSystem.h"

namespace zq {

class SdlWindow;
class GlRenderer;
class ImGuiLayer;
class UiRenderer;
class World;

class FramePresenter : public WorldSystem {
 public:
  FramePresenter(SdlWindow& window, World& world, const std::string& contentDir);
  ~FramePresenter() override;
  FramePresenter(const FramePresenter&) = delete;
  FramePresenter& operator=(const FramePresenter&) = delete;

  /// Gives the overlay first look at an event; true when the game must not see it.
  bool handleEvent(const SDL_Event& e);
  bool quitRequested() const;
  /// The inspector overlay is open (the pointer is the inspector's then).
  bool overlayOpen() const;

  void render() override;

  /// Writes the next drawn frame to `path` as a PNG (the P key).
  void requestScreenshot(const std::string& path) { pendingScreenshot_ = path; }
  /// Writes the frame being drawn as a PNG (call before the swap); false (logged) on failure.
  bool writeScreenshot(const std::string& path);
  /// Adds the renderer's per-frame figures to a benchmark summary.
  void addBenchFigures(nlohmann::ordered_json& out) const;

 private:
  void applyWindowSettings();

  struct Size {
    int width = 0;
    int height = 0;
  };
  SdlWindow& window_;
  World& world_;
  Size applied_;
  std::unique_ptr<GlRenderer> renderer_;
  std::unique_ptr<ImGuiLayer> ui_;
  std::unique_ptr<UiRenderer> uiRenderer_;
  double lastRender_ = 0.0;  // (s) when the last frame was drawn, for the frame time shown
  std::vector<std::uint8_t> pixels_;
  std::string pendingScreenshot_;
};

}  // namespace zq
