// The energy bars: U1 in the play scene spends 10 energy when a level starts and gains 20 for
// an advert; U2 in the home menu refills an empty bar when the chest is ready. Each keeps its
// own copy of the scene game manager's energy (GameManager.Health, 100 full), draws it as the
// fill of HealthPanel, and hands it back to the manager and to "HealthBar" when it goes.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class Image;

class EnergyBar : public Component {
 public:
  /// Drawn with fill amount Health / 100.
  Ref<Image> HealthPanel;
  float Health = 0.0f;

 protected:
  /// Takes the game manager's energy.
  void takeEnergy();
  /// Draws Health and tells the game manager the fill shown.
  void redraw();
  /// Hands Health back to the game manager and saves it under "HealthBar".
  void saveEnergy();

  template <class T>
  static void describeBar(Describer<T>& d) {
    d.template field<Ref<Image>>("HealthPanel", &T::HealthPanel);
  }
};

class U1 : public EnergyBar {
 public:
  static constexpr float kLevelCost = 10.0f;
  static constexpr float kAdvertGain = 20.0f;

  void start() override;
  void onDisable() override { saveEnergy(); }

  /// The energy advert was watched: +20 while below 100 (no upper clamp).
  void HealthUpBar();

  static void describe(Describer<U1>& d);
};

class U2 : public EnergyBar {
 public:
  void start() override;
  void update() override;
  void onDisable() override { SaveData(); }

  /// An empty bar refills to 100 (the chest's wait is over).
  void HealthUpdate();
  void SaveData() { saveEnergy(); }
  /// Quits the app (the back button on the home menu).
  void Exit();

  static void describe(Describer<U2>& d);
};

}  // namespace zq
