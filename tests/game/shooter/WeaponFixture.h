// The first-person player holding one weapon under its camera (muzzle 0.5 m ahead, looking
// down +Z) and a dummy 5 m ahead with a body and 100 health on a Wood collider. Fire is the
// J key and Reload R here. A test patches the weapon's fields and adds objects before loading.
#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "engine/assets/AssetLibrary.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneTemplate.h"
#include "game/shooter/ai/AIHealth.h"
#include "game/shooter/weapons/IWeaponState.h"
#include "game/shooter/weapons/WeaponAttackSystem.h"
#include "game/shooter/weapons/WeaponReloadSystem.h"
#include "tests/game/shooter/PlayerFixture.h"

namespace zq::test {

/// Stands in for the weapon's animation system: the state a test sets.
class FixedWeaponState : public Component, public Strikeframe::IWeaponState {
 public:
  // A test writes this between frames and the weapon reads it through ActiveState(), which returns
  // a reference to this very string. A name without a spread entry is allowed and leaves the
  // muzzle alone.
  std::string state = "Idle";
  const std::string& ActiveState() const override { return state; }
};

// Actions reach the weapon by the names here, so holdFire() works because Fire is bound to J.
// Changing a key in this text means changing the helper or the tests that press it.
inline constexpr const char* kWeaponKeyboard = R"({"axes": [
  {"name": "Horizontal", "type": "DigitalAxis", "positive": "D", "negative": "A", "sensitivity": 1000, "gravity": 1000, "snap": true},
  {"name": "Vertical", "type": "DigitalAxis", "positive": "W", "negative": "S", "sensitivity": 1000, "gravity": 1000, "snap": true},
  {"name": "Mouse X", "type": "MouseAxis", "axis": "Mouse X", "sensitivity": 1},
  {"name": "Mouse Y", "type": "MouseAxis", "axis": "Mouse Y", "sensitivity": 1},
  {"name": "Fire", "type": "Button", "positive": "J"},
  {"name": "Reload", "type": "Button", "positive": "R"},
  {"name": "Jump", "type": "Button", "positive": "Space"},
  {"name": "Run", "type": "Button", "positive": "LeftShift"},
  {"name": "Sight", "type": "Button", "positive": "Mouse1"}]})";

class WeaponTest : public PlayerTest {
 protected:
  WeaponTest() {
    // The type name must be known before the scene is loaded, since the weapon's JSON below uses
    // it. The registry is global while each test builds its own fixture, so the same name is added
    // again for every test in the process.
    ComponentRegistry::global().add<FixedWeaponState>("TestWeaponState");
    InputManager::AddConfigurationText(t.world, "KeyboardAndMouse", kWeaponKeyboard);
  }

  // These JSON objects are written into the scene by loadArmed(), so a patch has to come before
  // that call. "muzzle" is the id of the weapon's child further down.
  nlohmann::json attackFields = nlohmann::json::parse(R"({
    "attackType": 0, "attackPoint": {"ref": "muzzle"}, "delay": 0.1, "attackImpulse": 10, "attackRange": 50,
    "attackSound": "shot", "emptySound": "dry", "rayBullet": "ammo/Test"})");
  /// The weapon's ray ammunition, the asset "ammo/Test".
  nlohmann::json rayBulletFields = nlohmann::json::parse(R"({
    "damage": 10, "bulletHitEffects": [{"SurfaceName": "Wood", "HitDecal": ["Hole"], "HitSound": ["thud"]}]})");
  // A plain reload takes 1 s with bullets left and 2 s from empty. A sequential one takes
  // startTime plus iterationTime for each missing bullet: 4 missing make 0.5 + 4 * 0.4 = 2.1 s.
  // LevelFailed points to the scene object with the id "failed".
  nlohmann::json reloadFields = nlohmann::json::parse(R"({
    "bulletCount": 30, "clipCount": 90, "maxBulletCount": 30, "maxClipCount": 90,
    "reloadTime": 1, "emptyReloadTime": 2, "startTime": 0.5, "iterationTime": 0.4, "LevelFailed": {"ref": "failed"}})");
  /// Shared templates (a JSON list body); "Hole" is the decal of the default hit effects.
  std::string templates = R"({"name": "Hole", "object": {"name": "Hole"}})";

  // material is inserted as raw JSON, so it must be an object or null, not a bare name. Gravity is
  // off, so the body stays at the given height and moves just when something pushes it.
  static std::string dummy(const std::string& name, glm::vec3 p, const std::string& material = R"({"name": "Wood"})") {
    return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(p.x) + "," + std::to_string(p.y) + "," +
           std::to_string(p.z) + R"(], "components": [
        {"type": "BoxCollider", "fields": {"size": [1, 2, 0.4], "material": )" + material + R"(}},
        {"type": "RigidBody", "fields": {"mass": 50, "useGravity": false}},
        {"type": "AIHealth", "fields": {"health": 100, "maxHealth": 100}}]})";
  }

  /// The player with the weapon, the dummy and `more` objects.
  bool loadArmed(const std::string& more = "") {
    // Shared, so that assets may name them.
    for (const nlohmann::json& entry : nlohmann::json::parse("[" + templates + "]")) {
      // A second loadArmed() in the same test passes through here again with the same names, as
      // the camera kick test does.
      t.world.scenes().addSharedTemplate(std::make_shared<SceneTemplate>(
          SceneTemplate{entry["name"].get<std::string>(), "test", entry["object"]}));
    }
    // The ammunition goes into the library before the scene is loaded, because the weapon's
    // rayBullet field names it. Later changes to rayBulletFields have no effect until the next
    // loadArmed().
    AssetLibrary::of(t.world).addAssetText("ammo/Test",
                                           nlohmann::json{{"type", "RayBullet"}, {"fields", rayBulletFields}}.dump());
    const std::string weapon = R"({"name": "Rifle", "tag": "Weapon", "position": [0, 0, 0], "components": [
        {"type": "AudioSource"},
        {"type": "TestWeaponState"},
        {"type": "WeaponReloadSystem", "fields": )" + reloadFields.dump() + R"(},
        {"type": "WeaponAttackSystem", "fields": )" + attackFields.dump() + R"(}],
      "children": [{"id": "muzzle", "name": "Muzzle", "position": [0, 0, 0.5]}]})";
    // The player starts at height 1 with the camera 0.7 above, so the eye is at 1.7, the height of
    // the dummy's middle. A level shot therefore hits the dummy at its centre, and small spreads
    // stay on it.
    const std::string player = R"({"name": "Player", "position": [0, 1, 0], "components": [
        {"type": "CharacterController", "fields": {"height": 1.8, "radius": 0.4, "stepOffset": 0.3, "skinWidth": 0.05}},
        {"type": "RigidBody", "fields": {"isKinematic": true}},
        {"type": "AudioSource"},
        {"type": "FPController", "fields": )" + controllerFields.dump() + R"(}],
      "children": [{"id": "camera", "name": "Camera", "position": [0, 0.7, 0], "components": [{"type": "Camera"}],
                    "children": [)" + weapon + R"(]}]})";
    // The box is 1 high and centred at -0.5, which puts its top at 0.
    const std::string floor = R"({"name": "Floor", "position": [0, -0.5, 0], "components": [
        {"type": "BoxCollider", "fields": {"size": [200, 1, 200], "material": {"name": "Concrete"}}}]})";
    const std::string failed = R"({"id": "failed", "name": "LevelFailed"})";
    // The separating comma goes in with `more` just when there is something to add, as JSON allows
    // no trailing comma. The result of the load is passed on, so tests should assert it before
    // they use the accessors.
    return t.load(R"({"objects": [)" + inputObjects() + "," + player + "," + floor +
                  "," + failed + "," + dummy("Dummy", {0.0f, 1.7f, 5.0f}) + (more.empty() ? "" : "," + more) + "]}");
  }

  // The accessors look their component up by object name on each call, so after a second
  // loadArmed() they give the new scene's component. A reference kept from before that load must
  // not be used.
  Strikeframe::WeaponAttackSystem& attack() { return t.component<Strikeframe::WeaponAttackSystem>("Rifle"); }
  Strikeframe::WeaponReloadSystem& reload() { return t.component<Strikeframe::WeaponReloadSystem>("Rifle"); }
  FixedWeaponState& weaponState() { return t.component<FixedWeaponState>("Rifle"); }
  int health(const std::string& name) { return t.component<Strikeframe::AI::AIHealth>(name).health; }
  SceneObject& muzzle() { return t.object("Muzzle"); }

  // The key stays down until releaseFire(). Neither helper runs a frame, so the weapon notices the
  // change on the next frame() or run().
  void holdFire() { press(Key::J); }
  void releaseFire() { release(Key::J); }
};

}  // namespace zq::test
