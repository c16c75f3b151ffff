// The named-control manager: it holds input configurations (InputConfiguration.h) and gives
// each of four players one active configuration, and answers "Fire", "Horizontal" or "Mouse X"
// for a player from the touch-control layer. One InputManager object sits in the scene; its
// fields name the configuration files to load and each player's default. The statics act on
// it (the first to wake; a second one removes itself).
//
// Every definition of the active configurations is updated once per frame at the input step,
// after the raw input and the on-screen controls of the frame are in (GameSetup installs the
// step after the UI event system), with the frame delta, or the real delta when
// ignoreTimescale is set.
//
// Failures are logged and read as nothing: a name the player's configuration lacks reads 0 or
// false (logged once per name and player), and so does every query without a manager, raw
// keys included.
#pragma once

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandlerList.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/InputConfiguration.h"
#include "engine/input/Key.h"

namespace zq {

class World;
class TouchControls;

class InputManager : public Component {
 public:
  // ---- scene settings
  std::vector<std::string> inputConfigurations;  // names of content/input/NAME.json to load
  std::string playerOneDefault;
  std::string playerTwoDefault;
  std::string playerThreeDefault;
  std::string playerFourDefault;
  bool dontDestroyOnLoad = false;  // keep the manager (and each player's choice) across loads
  bool ignoreTimescale = false;    // smooth with real time, also while the game is paused

  // ---- queries for a player
  static float GetAxis(std::string_view name, PlayerID player = PlayerID::One);
  static float GetAxisRaw(std::string_view name, PlayerID player = PlayerID::One);
  static bool GetButton(std::string_view name, PlayerID player = PlayerID::One);
  static bool GetButtonDown(std::string_view name, PlayerID player = PlayerID::One);
  static bool GetButtonUp(std::string_view name, PlayerID player = PlayerID::One);
  /// Any definition of the named configuration reports input: a Button's key held, a digital
  /// or remote axis at full value, a remote or analog button held, another axis's raw value
  /// at full deflection. False when no configuration has that name.
  static bool AnyInput(std::string_view configurationName);
  /// Sets the value of a RemoteAxis, or the state of a RemoteButton, from code.
  static void SetRemoteAxisValue(std::string_view name, PlayerID player, float value);
  static void SetRemoteButtonValue(std::string_view name, PlayerID player, bool pressed);

  // ---- configurations
  /// Makes the named configuration the player's active one, resets its definitions and raises
  /// the configuration-changed event. Refused (logged) when another player uses it or when no
  /// configuration has that name.
  static void SetInputConfiguration(std::string_view name, PlayerID player);
  /// Every definition of the player's active configuration back to rest.
  static void ResetInputConfiguration(PlayerID player);
  /// The engine keeps no smoothed raw axes of its own; this clears the look pad's motion of
  /// the frame, so nothing of it carries into a fresh configuration.
  static void ResetInputAxes();
  static const InputConfiguration* GetInputConfiguration(PlayerID player);
  static const InputConfiguration* GetConfiguration(std::string_view name);
  /// Handlers of the configuration-changed event, called with the player; see HandlerList.
  static std::uint64_t AddConfigurationChanged(Object& owner, std::function<void(PlayerID)> handler);
  static void RemoveConfigurationChanged(std::uint64_t id);

  // ---- raw state of the touch-control layer
  static bool anyKey();
  static bool GetKey(Key key);
  static bool GetKeyDown(Key key);
  static bool GetKeyUp(Key key);
  static const std::vector<std::string>& GetJoystickNames();
  static glm::vec2 mousePosition();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);

  /// The scene's manager, or null (logged once until one wakes).
  static InputManager* Instance();
  /// The manager of `world`, set up now if it has not woken yet (components that need it at
  /// their own awake ask this way); null, without a log line, when the world has none.
  static InputManager* Find(World& world);

  // ---- configuration files
  /// Reads configuration `name` from the content folder (input/NAME.json), or the text added
  /// under that name; false with the reason in `error`.
  static bool LoadConfiguration(World& world, const std::string& name, InputConfiguration& out, std::string& error);
  /// A configuration text held in memory under `name` (tests, tools).
  static void AddConfigurationText(World& world, const std::string& name, std::string text);
  /// Puts the frame's update in the world's input step, after the systems already there.
  static void InstallStep(World& world);

  /// Adds a configuration to this manager (replacing one of the same name).
  void AddConfiguration(InputConfiguration configuration);

  void awake() override;
  void onDestroy() override;

  static void describe(Describer<InputManager>& d);

 private:
  friend struct InputManagerStep;
  /// Loads the configurations and sets the defaults, once.
  void initialise();
  void updateAxes();
  /// The player's definition `name`, or null with the missing-name error logged once.
  AxisConfiguration* definition(std::string_view name, PlayerID player, const char* kind);
  InputConfiguration* findConfiguration(std::string_view name);
  TouchControls& controls();
  /// The touch-control layer of the manager, or null without one.
  static const TouchControls* raw();
  static bool button(std::string_view name, PlayerID player, ButtonQuery q);
  static bool keyState(Key key, ButtonQuery q);
  static bool mouseKey(int button, ButtonQuery q);

  bool initialised_ = false;
  std::vector<std::unique_ptr<InputConfiguration>> configurations_;
  std::array<InputConfiguration*, kPlayerCount> active_{};
  HandlerList<PlayerID> configurationChanged_;
  std::array<std::set<std::string, std::less<>>, kPlayerCount> reported_;  // missing names already logged
  TouchControls* controls_ = nullptr;
};

}  // namespace zq
