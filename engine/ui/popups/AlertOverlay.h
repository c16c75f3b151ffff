// Draws the device's modal alerts with the engine's widgets, on a layer above every scene
// canvas that survives scene loads: a dimmed screen that takes every pointer, the title and
// message, and one button per answer named AlertButton0, AlertButton1, ... The back key
// (Escape) answers with the number of buttons.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/device/Device.h"

namespace zq {

class World;

class AlertOverlay : public AlertPresenter {
 public:
  /// The canvas sort order of the alert layer: above adverts and popups.
  static constexpr int kSortOrder = 32100;

  explicit AlertOverlay(World& world) : world_(world) {}
  /// Makes the world's overlay and sets it as the device's alert presenter, once.
  static AlertOverlay& install(World& world);

  void present(const AlertRequest& alert) override;
  /// Answers the shown alert and takes the overlay away (the buttons and the back key).
  void answer(int index);

 private:
  World& world_;
  Ref<SceneObject> root_;
  int buttonCount_ = 0;
};

/// Sits on the overlay's root; answers with the button count when the back key goes down.
class AlertBackKey : public Component {
 public:
  AlertOverlay* overlay = nullptr;
  int buttonCount = 0;
  void update() override;
};

}  // namespace zq
