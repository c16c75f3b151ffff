// A respawn point: when the player's health says he is dead, the panel shows a countdown and,
// after `time` seconds, he comes back at full health at a random place of the point's circle
// or rectangle, turned to `rotation` (Euler degrees), with `sound`: at once with autoSpawn,
// otherwise on the frame `spawnKey` is pressed (the panel asks for it by name).
//
// Several points may watch one player: the first to bring him back wins, and the others drop
// their panels and their waits as soon as he is alive again.
#pragma once

#include <glm/glm.hpp>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Key.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"
#include "game/shooter/spawn/SpawnShape.h"

namespace zq::Strikeframe {

class IHealth;

class SpawnManager : public Component {
 public:
  // ---- settings
  SpawnShape shape = SpawnShape::Rectangle;
  Ref<SceneObject> player;  // the player's root object
  glm::vec3 rotation{0.0f};
  float radius = 1.0f;  // circle (m)
  float lenght = 1.0f;  // rectangle along z (m)
  float weight = 1.0f;  // rectangle along x (m)
  float time = 0.0f;    // delay before the player may come back (s)
  bool autoSpawn = false;
  Key spawnKey = Key::None;
  std::string sound;  // played on the point's audio source at respawn
  Ref<SceneObject> panel;
  Ref<Text> message;

  // ---- state
  float displayTime = 0.0f;  // the countdown the panel shows (s)
  bool isCalled = false;     // the respawn routine runs for this death
  bool doSpawn = false;      // the respawn was asked for

  void start() override;
  void update() override;
  /// Starts the respawn routine.
  virtual void Spawn(float delay);
  /// The routine: waits `delay`, then for the key unless automatic, then brings the player back.
  virtual Routine SpawnHandler(float delay);

  // Properties.
  const glm::vec3& Rotation() const { return rotation; }
  void Rotation(const glm::vec3& value) { rotation = value; }
  float Radius() const { return radius; }
  void Radius(float value) { radius = value; }
  float SpawnTime() const { return time; }
  void SpawnTime(float value) { time = value; }
  bool AutoSpawn() const { return autoSpawn; }
  void AutoSpawn(bool value) { autoSpawn = value; }
  Key SpawnKey() const { return spawnKey; }
  void SpawnKey(Key value) { spawnKey = value; }
  const std::string& Sound() const { return sound; }
  void Sound(const std::string& value) { sound = value; }
  Text* Message() const { return message.get(); }
  void Message(Text* value) { message = value; }
  /// The player's health, found at start-up; null while there is none.
  IHealth* Health() const;
  void Health(IHealth* value);
  AudioSource* GetAudioSource() const { return audioSource.get(); }
  void SetAudioSource(AudioSource* value) { audioSource = value; }
  SpawnShape Shape() const { return shape; }
  void Shape(SpawnShape value) { shape = value; }
  float Lenght() const { return lenght; }
  void Lenght(float value) { lenght = value; }
  float Weight() const { return weight; }
  void Weight(float value) { weight = value; }

  /// Times this point brought the player back.
  int respawnCount() const { return respawnCount_; }
  /// Times every point of the world brought a player back (the headless summary's count).
  static int respawnsIn(const World& world);

  static void describe(Describer<SpawnManager>& d);

 protected:
  /// Brings the player back: full health, a place in the area, the rotation, the sound.
  void Respawn();
  /// "Respawn after: 3", or the key prompt once the delay is over without autoSpawn.
  void ShowCountdown();

  Ref<Component> health;  // the player's IHealth, as a component
  Ref<AudioSource> audioSource;

 private:
  RoutineId routine_;
  int respawnCount_ = 0;
};

}  // namespace zq::Strikeframe
