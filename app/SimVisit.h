// One visit of a simulated player to the hub: the hub scene is opened and the player's actions
// press the hub's real buttons (found by the operation they are bound to), while the local
// clock moves with the frames. Wallet changes are booked to the action that made them.
#pragma once

#include <string_view>
#include <vector>

#include "app/SimPlayer.h"
#include "app/SimStats.h"
#include "engine/time/Random.h"

namespace zq {

class Button;
class World;

class SimVisit {
 public:
  SimVisit(World& world, const SimPlayer& player, SimStats& stats, Random& choices, float dt)
      : world_(world), player_(player), stats_(stats), choices_(choices), dt_(dt) {}

  /// Opens the hub, does the player's actions, lingers and leaves; false if the hub did not open.
  bool run();

 private:
  void frame();
  void run(float seconds);
  /// Frames until `done` holds or `seconds` pass; whether it held.
  template <class Done>
  bool runUntil(Done done, float seconds);
  /// Runs `action`, booking what it changed in the wallets to `source`.
  template <class Action>
  void booked(const char* source, Action action);
  /// The active, interactable buttons bound to `component`.`operation`.
  std::vector<Button*> buttons(std::string_view component, std::string_view operation) const;
  /// The first of them, or null.
  Button* button(std::string_view component, std::string_view operation) const;
  bool press(std::string_view component, std::string_view operation);
  /// Presses the button that shows (or hides) the hub panel `name`, if the hub has one.
  void setPanel(std::string_view name, bool shown);

  void claimDaily();
  void openChest();
  void freeSpins();
  /// One spin of the wheel with the button bound to `operation`; false when it did not start.
  bool spin(bool paid);
  void paidSpins();
  void refillEnergy();
  void buyCheapestSkin();
  void playLevels();

  World& world_;
  const SimPlayer& player_;
  SimStats& stats_;
  Random& choices_;
  float dt_;
};

}  // namespace zq
