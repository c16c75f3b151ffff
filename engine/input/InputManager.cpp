/*
 * Gives game code static access to named controls, backed by one current manager component. That
 * manager loads configurations by name, assigns at most one to each player, and a world system
 * advances the assigned ones at the input step. Queries go from the current manager to the
 * player's active configuration, then to the named definition, which reads the touch-control
 * layer. Without a manager, or with an unknown name, they give 0, false or null and log the
 * problem once. The current manager must be set before initialise runs, since assigning the
 * defaults goes through the same static path.
 */
#include "engine/input/InputManager.h"

#include <map>

#include "engine/core/SceneObject.h"
#include "engine/core/TextFile.h"
#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/input/TouchControls.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"

namespace zq {
namespace {

Ref<InputManager> g_instance;
// Limits the missing-manager error to one message, as queries may run every frame. It is cleared
// when a manager appears, so a later loss is reported again.
bool g_reportedMissing = false;

// Configuration texts added in code, by name, per world.
struct ConfigurationTexts {
  std::map<std::string, std::string, std::less<>> texts;
};

}  // namespace

// Runs the frame's update of every active definition at the input step.
struct InputManagerStep : WorldSystem {
  explicit InputManagerStep(World& w) : world(w) {}
  void processInput() override {
    InputManager* m = g_instance.get();
    // The step belongs to the world and not to a manager, so it looks up the current one every
    // frame and does nothing if that is gone, disabled or in another world. While the manager is
    // disabled, smoothed values and button edges stand still.
    if (m && &m->world() == &world && m->isActiveAndEnabled()) m->updateAxes();
  }
  World& world;
};

void InputManager::InstallStep(World& world) {
  // Several managers may come and go in one world, but a second step would advance every axis
  // twice per frame.
  if (world.service<InputManagerStep>()) return;
  InputSystem::install(world);  // raw input first
  world.addSystem(&world.ownService(std::make_unique<InputManagerStep>(world)));
}

// ---------------------------------------------------------------- lifecycle

void InputManager::awake() {
  // Only a manager in the same world counts as a duplicate. One left from another world is
  // replaced, and this == other is normal when Find has already made this object current.
  if (InputManager* other = g_instance.get(); other && other != this && &other->world() == &world()) {
    Log::info("InputManager on '{}': the scene already has an input manager; this one removes itself",
              object().path());
    world().destroy(*this);
    return;
  }
  // Has to come before initialise, which calls SetInputConfiguration and through it Instance().
  g_instance = this;
  g_reportedMissing = false;
  initialise();
  if (dontDestroyOnLoad) world().keepAcrossLoads(object());
  InstallStep(world());
}

void InputManager::onDestroy() {
  // A duplicate that removed itself also ends up here and must not clear the manager that stays.
  if (g_instance.get() == this) g_instance.reset();
}

void InputManager::initialise() {
  // Find may have run this already, before awake; the second call must not load the files again or
  // reset the players' choices.
  if (initialised_) return;
  initialised_ = true;
  controls_ = &TouchControls::of(world());
  for (const std::string& name : inputConfigurations) {
    InputConfiguration c;
    std::string error;
    if (LoadConfiguration(world(), name, c, error)) {
      AddConfiguration(std::move(c));
    } else {
      // A configuration that fails to load is logged and skipped, and the remaining ones still
      // load.
      Log::error("InputManager on '{}': {}", object().path(), error);
    }
  }
  // In PlayerID order, because the loop casts the index to a player. The defaults come after
  // loading, as they are looked up among the loaded configurations; an empty name leaves that
  // player without one.
  const std::string* defaults[kPlayerCount] = {&playerOneDefault, &playerTwoDefault, &playerThreeDefault,
                                               &playerFourDefault};
  for (int p = 0; p < kPlayerCount; ++p) {
    if (!defaults[p]->empty()) SetInputConfiguration(*defaults[p], static_cast<PlayerID>(p));
  }
}

InputManager* InputManager::Instance() {
  if (InputManager* m = g_instance.get()) return m;
  if (!g_reportedMissing) {
    g_reportedMissing = true;
    Log::error("InputManager: the scene has no input manager; every named control reads 0 or false");
  }
  // Callers must handle null; the queries below turn it into 0, false or an empty result.
  return nullptr;
}

// Unlike Instance, this searches the given world and logs nothing when there is no manager. It
// does not install the step; awake does that when it runs.
InputManager* InputManager::Find(World& world) {
  if (InputManager* m = g_instance.get(); m && &m->world() == &world) return m;
  InputManager* found = world.findObjectOfType<InputManager>();
  if (!found) return nullptr;
  // Asked for before its own awake (an object earlier in the scene): it sets itself up now.
  g_instance = found;
  g_reportedMissing = false;
  found->initialise();
  return found;
}

const TouchControls* InputManager::raw() {
  InputManager* m = Instance();
  return m ? &m->controls() : nullptr;
}

TouchControls& InputManager::controls() {
  // Fetched on demand, so it also works before initialise has run.
  if (!controls_) controls_ = &TouchControls::of(world());
  return *controls_;
}

void InputManager::updateAxes() {
  const Time& t = world().time();
  // With a scaled delta of 0 digital axes neither rise nor fall, while button edges still move on.
  // ignoreTimescale keeps the axes moving in that case.
  const float dt = ignoreTimescale ? t.unscaledDeltaTime() : t.deltaTime();
  const double now = ignoreTimescale ? t.realTime() : t.time();
  const TouchControls& in = controls();
  for (std::size_t p = 0; p < active_.size(); ++p) {
    if (!active_[p]) continue;
    // SetInputConfiguration refuses to share a configuration between players, so none is advanced
    // twice in this loop.
    for (AxisConfiguration& a : active_[p]->axes) a.update(in, dt, now);
  }
}

// ---------------------------------------------------------------- configurations

void InputManager::AddConfiguration(InputConfiguration configuration) {
  // Rebuilds the lookup, so a configuration put together in code needs no index() call of its own.
  configuration.index();
  if (InputConfiguration* existing = findConfiguration(configuration.name)) {
    *existing = std::move(configuration);
    // The object was overwritten in place, so players using this configuration keep valid pointers
    // and switch to the new definitions at once. Pointers to single definitions from before do not
    // survive this.
    return;
  }
  // Each configuration has its own allocation, so growth of the vector leaves the pointers in
  // active_ valid.
  configurations_.push_back(std::make_unique<InputConfiguration>(std::move(configuration)));
}

InputConfiguration* InputManager::findConfiguration(std::string_view name) {
  for (const auto& c : configurations_) {
    if (c->name == name) return c.get();
  }
  return nullptr;
}

void InputManager::SetInputConfiguration(std::string_view name, PlayerID player) {
  InputManager* m = Instance();
  const auto p = static_cast<std::size_t>(player);
  if (!m || p >= kPlayerCount) return;
  InputConfiguration* c = m->findConfiguration(name);
  if (!c) {
    Log::error("An input configuration named '{}' does not exist", name);
    return;
  }
  for (std::size_t other = 0; other < kPlayerCount; ++other) {
    // Sharing is refused because run-time state lives inside the definitions. If player One uses A
    // and Two uses B, giving B to One logs an error and changes nothing. Choosing one's own
    // current configuration again is allowed and resets it.
    if (other != p && m->active_[other] == c) {
      Log::error("The input configuration named '{}' is already being used by player {}", name,
                 playerName(static_cast<PlayerID>(other)));
      return;
    }
  }
  m->active_[p] = c;
  // A configuration nobody uses is not updated and may still hold values from its last use.
  // Clearing them before the event lets handlers see everything at rest.
  for (AxisConfiguration& a : c->axes) a.reset();
  m->configurationChanged_.invoke(player);
}

void InputManager::ResetInputConfiguration(PlayerID player) {
  InputManager* m = Instance();
  const auto p = static_cast<std::size_t>(player);
  if (!m || p >= kPlayerCount || !m->active_[p]) return;
  for (AxisConfiguration& a : m->active_[p]->axes) a.reset();
}

void InputManager::ResetInputAxes() {
  // Clears only the layer's look delta; digital values, remote values and button states in the
  // definitions stay. ResetInputConfiguration is the call that resets those.
  if (InputManager* m = Instance()) m->controls().clearLookDelta();
}

const InputConfiguration* InputManager::GetInputConfiguration(PlayerID player) {
  InputManager* m = Instance();
  const auto p = static_cast<std::size_t>(player);
  return m && p < kPlayerCount ? m->active_[p] : nullptr;
}

const InputConfiguration* InputManager::GetConfiguration(std::string_view name) {
  InputManager* m = Instance();
  return m ? m->findConfiguration(name) : nullptr;
}

std::uint64_t InputManager::AddConfigurationChanged(Object& owner, std::function<void(PlayerID)> handler) {
  InputManager* m = Instance();
  // The result 0 means nothing was registered because there is no manager.
  return m ? m->configurationChanged_.add(owner, std::move(handler)) : 0;
}

void InputManager::RemoveConfigurationChanged(std::uint64_t id) {
  // Uses g_instance directly, so removing a handler after the manager is gone does not log the
  // missing-manager error.
  if (InputManager* m = g_instance.get()) m->configurationChanged_.remove(id);
}

bool InputManager::LoadConfiguration(World& world, const std::string& name, InputConfiguration& out,
                                     std::string& error) {
  std::string file = "input/" + name + ".json";
  std::string text;
  bool inMemory = false;
  // A text added in code takes precedence over a file of the same name. Its messages then name the
  // relative path, input/NAME.json, while a file read from disk is named with the content
  // directory in front.
  if (const ConfigurationTexts* added = world.service<ConfigurationTexts>()) {
    if (auto it = added->texts.find(name); it != added->texts.end()) {
      text = it->second;
      inMemory = true;
    }
  }
  if (!inMemory) {
    file = world.scenes().contentDir() + "/" + file;
    if (!readTextFile(file, text)) {
      error = "input configuration '" + name + "' has no file " + file;
      return false;
    }
  }
  // Must be set before parsing, because the parser takes the name from out.
  out.name = name;
  return parseInputConfiguration(text, file, out, error);
}

void InputManager::AddConfigurationText(World& world, const std::string& name, std::string text) {
  ConfigurationTexts* added = world.service<ConfigurationTexts>();
  if (!added) added = &world.ownService(std::make_unique<ConfigurationTexts>());
  // A second text under the same name replaces the first. Configurations already loaded do not
  // change, so add the text before the manager sets itself up.
  added->texts[name] = std::move(text);
}

// ---------------------------------------------------------------- queries

AxisConfiguration* InputManager::definition(std::string_view name, PlayerID player, const char* kind) {
  const auto p = static_cast<std::size_t>(player);
  if (p >= kPlayerCount) return nullptr;
  if (InputConfiguration* c = active_[p]) {
    if (AxisConfiguration* a = c->find(name)) return a;
  }
  std::set<std::string, std::less<>>& seen = reported_[p];
  // Each unknown name is logged once per player, however often it is asked for. The set compares
  // string views directly, so repeated misses allocate no string.
  if (seen.find(name) == seen.end()) {
    seen.emplace(name);
    Log::error("An {} named '{}' does not exist in the active input configuration for player {}", kind, name,
               playerName(player));
  }
  return nullptr;
}

float InputManager::GetAxis(std::string_view name, PlayerID player) {
  InputManager* m = Instance();
  const AxisConfiguration* a = m ? m->definition(name, player, "axis") : nullptr;
  return a ? a->getAxis(m->controls()) : 0.0f;
}

float InputManager::GetAxisRaw(std::string_view name, PlayerID player) {
  InputManager* m = Instance();
  const AxisConfiguration* a = m ? m->definition(name, player, "axis") : nullptr;
  return a ? a->getAxisRaw(m->controls()) : 0.0f;
}

bool InputManager::button(std::string_view name, PlayerID player, ButtonQuery q) {
  InputManager* m = Instance();
  const AxisConfiguration* a = m ? m->definition(name, player, "button") : nullptr;
  return a && a->button(m->controls(), q);
}

bool InputManager::GetButton(std::string_view name, PlayerID player) { return button(name, player, ButtonQuery::Held); }
bool InputManager::GetButtonDown(std::string_view name, PlayerID player) {
  return button(name, player, ButtonQuery::Pressed);
}
bool InputManager::GetButtonUp(std::string_view name, PlayerID player) {
  return button(name, player, ButtonQuery::Released);
}

bool InputManager::AnyInput(std::string_view configurationName) {
  InputManager* m = Instance();
  const InputConfiguration* c = m ? m->findConfiguration(configurationName) : nullptr;
  if (!c) return false;
  for (const AxisConfiguration& a : c->axes) {
    // Goes by configuration name, so the configuration need not be assigned to a player. Keys and
    // raw axes are read live, but digital values and analog button states only move while it is
    // active.
    if (a.anyInput(m->controls())) return true;
  }
  return false;
}

void InputManager::SetRemoteAxisValue(std::string_view name, PlayerID player, float value) {
  InputManager* m = Instance();
  AxisConfiguration* a = m ? m->definition(name, player, "axis") : nullptr;
  // A definition of another type is ignored without a message. The value is stored as given, with
  // no clamping to -1 to 1.
  if (a && a->type == InputType::RemoteAxis) a->value = value;
}

void InputManager::SetRemoteButtonValue(std::string_view name, PlayerID player, bool pressed) {
  InputManager* m = Instance();
  AxisConfiguration* a = m ? m->definition(name, player, "button") : nullptr;
  // Goes through setRemoteButton rather than writing the state, so that a change produces the
  // one-frame edge GetButtonDown and GetButtonUp look for.
  if (a && a->type == InputType::RemoteButton) a->setRemoteButton(pressed);
}

bool InputManager::anyKey() {
  const TouchControls* in = raw();
  return in && in->anyKey();
}

bool InputManager::GetKey(Key key) { return keyState(key, ButtonQuery::Held); }
bool InputManager::GetKeyDown(Key key) { return keyState(key, ButtonQuery::Pressed); }
bool InputManager::GetKeyUp(Key key) { return keyState(key, ButtonQuery::Released); }

// Reads the layer directly, so the key queries need a manager but no active configuration.
bool InputManager::keyState(Key key, ButtonQuery q) {
  const TouchControls* in = raw();
  if (!in) return false;
  return q == ButtonQuery::Held ? in->key(key) : q == ButtonQuery::Pressed ? in->keyDown(key) : in->keyUp(key);
}

const std::vector<std::string>& InputManager::GetJoystickNames() {
  // Static, because the function returns a reference and the empty list must outlive the call.
  static const std::vector<std::string> none;
  const TouchControls* in = raw();
  return in ? in->joystickNames() : none;
}

glm::vec2 InputManager::mousePosition() {
  const TouchControls* in = raw();
  return in ? in->mousePosition() : glm::vec2(0.0f);
}

// Mouse buttons are keys Mouse0 to Mouse6 of the layer.
bool InputManager::GetMouseButton(int button) { return mouseKey(button, ButtonQuery::Held); }
bool InputManager::GetMouseButtonDown(int button) { return mouseKey(button, ButtonQuery::Pressed); }
bool InputManager::GetMouseButtonUp(int button) { return mouseKey(button, ButtonQuery::Released); }

bool InputManager::mouseKey(int button, ButtonQuery q) {
  // Relies on the mouse keys having consecutive codes from Mouse0: button 2 becomes the code of
  // Mouse0 plus 2. The range test comes first, so a negative or too large number reads false and
  // never reaches another key.
  return button >= 0 && button < kMouseButtonCount && keyState(static_cast<Key>(keyCode(Key::Mouse0) + button), q);
}

void InputManager::describe(Describer<InputManager>& d) {
  // Only the settings are listed; run-time state such as the active configurations is built by
  // initialise.
  d.field("inputConfigurations", &InputManager::inputConfigurations)
      .field("playerOneDefault", &InputManager::playerOneDefault)
      .field("playerTwoDefault", &InputManager::playerTwoDefault)
      .field("playerThreeDefault", &InputManager::playerThreeDefault)
      .field("playerFourDefault", &InputManager::playerFourDefault)
      .field("dontDestroyOnLoad", &InputManager::dontDestroyOnLoad)
      .field("ignoreTimescale", &InputManager::ignoreTimescale);
}

}  // namespace zq
