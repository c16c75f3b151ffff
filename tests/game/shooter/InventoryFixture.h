// A first-person player carrying an inventory: five held-weapon objects under its camera
// (rifle, smg and shotgun of group "Primary", pistol and revolver of "Secondary"), each with
// a drop template that lies on the ground as a pickup tagged "Weapon", a pickup hint, and the
// controls the inventory reads (F takes, G grabs, X drops, R reloads). The groups and the
// pickups a test lays out go in before loading (the player's own controller fields are this
// fixture's, not PlayerTest's).
#pragma once

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetLibrary.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneTemplate.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Text.h"
#include "game/shooter/inventory/PlayerInventory.h"
#include "game/shooter/player/FPController.h"
#include "game/shooter/weapons/WeaponIdentifier.h"
#include "tests/game/shooter/PlayerFixture.h"

namespace zq::test {

class InventoryTest : public PlayerTest {
 protected:
  InventoryTest() {
    nlohmann::json keyboard = nlohmann::json::parse(kTestKeyboard);
    for (const auto& [name, key] : {std::pair{"Action_1", "F"}, {"Action_2", "G"}, {"DropWeapon", "X"}, {"Reload", "R"}}) {
      keyboard["axes"].push_back({{"name", name}, {"type", "Button"}, {"positive", key}});
    }
    InputManager::AddConfigurationText(t.world, "KeyboardAndMouse", keyboard.dump());
  }

  /// The asset name of a weapon id.
  static std::string weapon(const std::string& id) { return "weapons/" + id; }
  static nlohmann::json compartment(const std::string& id, const std::string& key) {
    nlohmann::json c = {{"key", key}};
    if (!id.empty()) c["weapon"] = weapon(id);
    return c;
  }
  static const char* groupOf(const std::string& id) {
    return id == "pistol" || id == "revolver" ? "Secondary" : "Primary";
  }

  /// The inventory's groups; patch before load.
  nlohmann::json groups = nlohmann::json::parse(R"([
    {"name": "Primary", "weaponCompartment": [{"key": "Alpha1", "weapon": "weapons/rifle"},
                                              {"key": "Alpha2", "weapon": "weapons/smg"}]},
    {"name": "Secondary", "weaponCompartment": [{"key": "Alpha3"}, {"key": "Alpha4"}]}])");
  /// Weapons whose asset names no drop template.
  std::vector<std::string> withoutDrop;
  /// The pickup settings of the controller; patch before load.
  nlohmann::json pickup = {{"radius", 2.0},           {"destroyOnPickUp", true},      {"prefixMessage", "Take "},
                           {"panel", {{"ref", "hint"}}}, {"textMessage", {{"ref", "hintText"}}}};
  /// The weapon held at start ("" for none).
  std::string held = "rifle";
  std::vector<std::string> sceneObjects;
  /// Components the player carries besides its body, inventory and controller.
  nlohmann::json playerComponents = nlohmann::json::array();
  /// Components every held weapon carries besides its identifier; patch before load.
  nlohmann::json weaponComponents = nlohmann::json::array();

  /// A weapon of `id` lying at `position` (an instance of its drop template).
  void lay(const std::string& id, glm::vec3 position, const std::string& name = "") {
    sceneObjects.push_back(nlohmann::json{{"template", id + "Drop"},
                                          {"name", name.empty() ? id + "OnGround" : name},
                                          {"position", {position.x, position.y, position.z}}}
                               .dump());
  }

  bool load() {
    nlohmann::json children = nlohmann::json::array();
    for (const std::string id : {"rifle", "smg", "shotgun", "pistol", "revolver"}) {
      nlohmann::json components = {{{"type", "WeaponIdentifier"}, {"fields", {{"weapon", weapon(id)}}}}};
      for (const auto& c : weaponComponents) components.push_back(c);
      children.push_back({{"name", id}, {"tag", "Weapon"}, {"active", id == held}, {"components", components}});
    }
    nlohmann::json player = {
        {"id", "player"}, {"name", "Player"}, {"position", {0, 1, 0}},
        {"components",
         {{{"type", "CharacterController"}, {"fields", {{"height", 1.8}, {"radius", 0.4}, {"skinWidth", 0.05}}}},
          {{"type", "RigidBody"}, {"fields", {{"isKinematic", true}}}},
          {{"type", "PlayerInventory"}, {"fields", {{"fpsCamera", {{"ref", "camera"}}}, {"inventoryGroups", groups}}}},
          {{"type", "FPController"},
           {"fields",
            {{"m_Camera", {{"ref", "camera"}}},
             {"m_MouseLook", {{"lockCursor", false}}},
             {"m_StepInterval", 2},
             {"m_FovKick", {{"FOVIncrease", 3}, {"TimeToIncrease", 1}, {"TimeToDecrease", 1}, {"IncreaseCurve", {{0, 0}, {1, 1}}}}},
             {"m_PickUpWeapon", pickup},
             {"m_FPGrab", {{"range", 3}, {"rangeObject", 1.5}, {"throwForce", 5}, {"useIsKinematic", true}}}}}}}},
        {"children",
         {{{"id", "camera"}, {"name", "Camera"}, {"position", {0, 0.7, 0}}, {"components", {{{"type", "Camera"}}}}, {"children", children}}}}};
    // Each weapon is an asset naming its drop, a shared template.
    for (const std::string id : {"rifle", "smg", "shotgun", "pistol", "revolver"}) {
      nlohmann::json fields = {{"id", id}, {"displayName", "The " + id}, {"group", groupOf(id)}, {"image", id + "_icon"}};
      if (std::find(withoutDrop.begin(), withoutDrop.end(), id) == withoutDrop.end()) fields["drop"] = id + "Drop";
      const nlohmann::json drop = {{"name", id + "Drop"}, {"tag", "Weapon"},
                                   {"components",
                                    {{{"type", "BoxCollider"}, {"fields", {{"size", {0.3, 0.3, 0.3}}}}},
                                     {{"type", "WeaponIdentifier"}, {"fields", {{"weapon", weapon(id)}}}}}}};
      t.world.scenes().addSharedTemplate(std::make_shared<SceneTemplate>(SceneTemplate{id + "Drop", "test", drop}));
      AssetLibrary::of(t.world).addAssetText(weapon(id), nlohmann::json{{"type", "Weapon"}, {"fields", fields}}.dump());
    }
    for (const auto& c : playerComponents) player["components"].push_back(c);
    std::string objects = player.dump() + R"(,{"id": "hint", "name": "Hint", "children": [{"id": "hintText", "name": "HintText", "components": [{"type": "Text"}]}]},
        {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "fields": {"size": [200, 1, 200]}}]})";
    for (const std::string& o : sceneObjects) objects += "," + o;
    return t.load(R"({"objects": [)" + inputObjects() + "," + objects + "]}");
  }

  Strikeframe::PlayerInventory& inventory() { return t.component<Strikeframe::PlayerInventory>("Player"); }
  /// The id of the held weapon, "" with none.
  std::string inHand() {
    const Strikeframe::Weapon* w = inventory().ActiveWeapon();
    return w ? w->id : std::string();
  }
  /// Each compartment's weapon id ("" when empty), group by group.
  std::vector<std::vector<std::string>> contents() {
    std::vector<std::vector<std::string>> out;
    for (const auto& g : inventory().GetGroups()) {
      auto& row = out.emplace_back();
      for (const auto& c : g.weaponCompartment) {
        const Strikeframe::Weapon* w = c.Get(t.world);
        row.push_back(w ? w->id : std::string());
      }
    }
    return out;
  }
  /// The keys of one group's compartments.
  std::vector<Key> keysOf(std::size_t group) {
    std::vector<Key> out;
    for (const auto& c : inventory().GetGroups().at(group).weaponCompartment) out.push_back(c.key);
    return out;
  }
  std::string hint() { return fp().m_PickUpWeapon.textMessage->text; }
  bool hintShown() { return fp().m_PickUpWeapon.panel->activeSelf(); }
  /// Every weapon lying on the ground (object tagged "Weapon" outside the player), by weapon id.
  std::vector<SceneObject*> onGround(const std::string& id) {
    std::vector<SceneObject*> out;
    for (SceneObject* o : t.world.findAllWithTag("Weapon")) {
      const auto* identifier = o->getComponent<Strikeframe::WeaponIdentifier>();
      const Strikeframe::Weapon* w = identifier ? identifier->GetWeapon() : nullptr;
      if (!o->parent() && w && w->id == id && !o->destroyRequested()) out.push_back(o);
    }
    return out;
  }

  /// Runs frames until `done` holds (at most a second); the game time that took.
  template <class Pred>
  float secondsUntil(Pred done) {
    const double from = t.world.time().time();
    for (int i = 0; i < 50 && !done(); ++i) frame();
    return static_cast<float>(t.world.time().time() - from);
  }

  /// A crate marked Grab ahead of the player, within reach of the grab.
  void addCrate() {
    sceneObjects.push_back(R"({"name": "Crate", "position": [0, 1.7, 2.5], "components": [
        {"type": "BoxCollider", "fields": {"size": [0.5, 0.5, 0.5]}}, {"type": "Marking"},
        {"type": "RigidBody", "fields": {"mass": 5}}]})");
  }
};

}  // namespace zq::test
