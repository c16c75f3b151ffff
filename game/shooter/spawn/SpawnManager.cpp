#include "game/shooter/spawn/SpawnManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyField.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/shooter/health/IHealth.h"
#include "game/shooter/player/FPController.h"
#include "game/shooter/utility/Extension.h"

namespace zq::Strikeframe {
namespace {

// Seconds as the panel shows them: whole, rounded half away from zero, and nothing at all for
// what rounds to 0 (so the countdown reads 3, 2, 1 and then goes blank).
std::size_t writeWholeSeconds(char* out, std::size_t room, float seconds) {
  const long whole = std::lround(seconds);
  return whole == 0 ? 0 : fmt::format_to_n(out, room, "{}", whole).size;
}

}  // namespace

void SpawnManager::start() {
  if (SceneObject* root = player.get()) {
    if (IHealth* found = root->getComponent<IHealth>()) Health(found);
  }
  if (!health) Log::warning("SpawnManager on '{}': the player has no health to watch; it never respawns", object().path());
  audioSource = object().getComponent<AudioSource>();
  displayTime = time;
}

IHealth* SpawnManager::Health() const { return dynamic_cast<IHealth*>(health.get()); }

void SpawnManager::Health(IHealth* value) { health = dynamic_cast<Component*>(value); }

void SpawnManager::update() {
  IHealth* playerHealth = Health();
  SceneObject* panelObject = panel.get();
  if (playerHealth && !playerHealth->IsAlive()) {
    if (!isCalled) {
      Spawn(time);
      isCalled = true;
    }
    displayTime -= world().time().deltaTime();
    ShowCountdown();
    if (panelObject && !panelObject->activeSelf()) panelObject->setActive(true);
    return;
  }
  // Alive again, by this point or another one: drop the panel and whatever is still waiting.
  // Without a panel the reset still happens, or the next death would find isCalled set.
  if (isCalled || (panelObject && panelObject->activeSelf())) {
    if (panelObject) panelObject->setActive(false);
    if (routine_) stopRoutine(routine_);
    routine_ = {};
    isCalled = false;
    doSpawn = false;
    displayTime = time;
  }
}

void SpawnManager::ShowCountdown() {
  Text* label = message.get();
  if (!label) return;
  char line[128];
  constexpr std::string_view kPrefix = "Respawn after: ";
  std::copy(kPrefix.begin(), kPrefix.end(), line);
  std::size_t length = kPrefix.size();
  const std::size_t room = sizeof(line) - length;
  if (autoSpawn || displayTime >= 0.0f) {
    length += writeWholeSeconds(line + length, room, std::max(displayTime, 0.0f));
  } else {
    length += fmt::format_to_n(line + length, room, "Press the \"{}\" Key", keyName(spawnKey)).size;
  }
  length = std::min(length, sizeof(line));
  if (std::string_view(label->text) != std::string_view(line, length)) label->text.assign(line, length);
}

void SpawnManager::Spawn(float delay) { routine_ = startRoutine(SpawnHandler(delay)); }

Routine SpawnManager::SpawnHandler(float delay) {
  co_await waitSeconds(delay);
  for (;;) {
    const InputState* input = world().service<InputState>();
    if (autoSpawn || (input && input->keyDown(spawnKey))) doSpawn = true;
    if (doSpawn) break;
    co_await nextFrame();
  }
  // Another point may have brought him back while this one waited.
  if (IHealth* playerHealth = Health(); playerHealth && playerHealth->IsAlive()) {
    doSpawn = false;
    co_return;
  }
  Respawn();
  doSpawn = false;
}

void SpawnManager::Respawn() {
  if (IHealth* playerHealth = Health()) playerHealth->Health(playerHealth->MaxHealth());
  if (SceneObject* root = player.get()) {
    const glm::vec3 centre = transform().position();
    Random& random = world().random();
    const glm::vec3 place = shape == SpawnShape::Circle
                                ? Utility::Extension::RandomPositionInCircle(random, centre, radius)
                                : Utility::Extension::RandomPositionInRectangle(random, centre, lenght, weight);
    root->transform().setPosition(place);
    root->transform().setRotation(quatFromEuler(rotation));
    // The first-person look keeps the heading it aims for and would turn the player straight
    // back to where he faced when he died: it aims for the new heading instead.
    if (FPController* controller = root->getComponent<FPController>()) {
      if (Camera* camera = controller->GetCamera()) controller->MouseLook().Init(root->transform(), camera->transform());
    }
  }
  if (AudioSource* source = audioSource.get(); source && !sound.empty()) source->playOneShot(sound);
  ++respawnCount_;
}

int SpawnManager::respawnsIn(const World& world) {
  int respawns = 0;
  for (const SpawnManager* point : world.findObjectsOfType<SpawnManager>(true)) respawns += point->respawnCount();
  return respawns;
}

void SpawnManager::describe(Describer<SpawnManager>& d) {
  d.field("shape", &SpawnManager::shape)
      .field("player", &SpawnManager::player)
      .field("rotation", &SpawnManager::rotation)
      .field("radius", &SpawnManager::radius)
      .field("lenght", &SpawnManager::lenght)
      .field("weight", &SpawnManager::weight)
      .field("time", &SpawnManager::time)
      .field("autoSpawn", &SpawnManager::autoSpawn)
      .field("spawnKey", &SpawnManager::spawnKey)
      .field("sound", &SpawnManager::sound)
      .field("panel", &SpawnManager::panel)
      .field("message", &SpawnManager::message)
      .field("displayTime", &SpawnManager::displayTime)
      .field("isCalled", &SpawnManager::isCalled)
      .field("doSpawn", &SpawnManager::doSpawn);
}

}  // namespace zq::Strikeframe
