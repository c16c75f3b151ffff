// Every look the content names exists: the materials, meshes and particle presets that scenes
// and templates give their renderers, decals, effects and ball skins, and the textures
// materials name.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/sdl/render/BuiltinMeshes.h"
#include "platform/sdl/render/MaterialLibrary.h"

namespace zq {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A file that cannot be opened reads as empty text, which then fails in the parser rather than
// here.
std::string readText(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Gathers names into sets, so a look used by many objects is checked, and reported, once.
struct NamedLooks {
  std::set<std::string> materials, meshes, presets;

  // The fields of one component, by its type.
  void addFields(const std::string& type, const json& fields) {
    if (!fields.is_object()) return;
    const auto text = [&](const char* key, std::set<std::string>& into) {
      // A field left out or not a string adds nothing.
      if (auto it = fields.find(key); it != fields.end() && it->is_string()) into.insert(it->get<std::string>());
    };
    if (type == "MeshRenderer") {
      text("material", materials);
      text("mesh", meshes);
    } else if (type == "Decal") {
      text("material", materials);
    } else if (type == "ParticleEffect") {
      text("preset", presets);
    } else if (type == "BallController") {
      text("defalt", materials);
      // A missing list counts as empty; an entry that is not a string throws and fails the test.
      for (const json& m : fields.value("materials", json::array())) materials.insert(m.get<std::string>());
    }
  }

  // Components and instance overrides anywhere in a scene or template file.
  void walk(const json& node) {
    // Finds two shapes at any depth: {"type": "Decal", "fields": {...}} for a component, and
    // {"set": {"Decal": {...}}} for an override, where the key itself is the type.
    if (node.is_object()) {
      if (node.contains("type") && node["type"].is_string() && node.contains("fields")) {
        addFields(node["type"].get<std::string>(), node["fields"]);
      }
      if (auto set = node.find("set"); set != node.end() && set->is_object()) {
        for (const auto& [type, fields] : set->items()) addFields(type, fields);
      }
    }
    // Objects and arrays are both descended into, the matched ones too; plain values end the
    // recursion.
    if (node.is_structured()) {
      for (const json& child : node) walk(child);
    }
  }
};

TEST(ContentLooks, EveryNamedMaterialMeshAndPresetExists) {
  const fs::path content = ZQ_CONTENT_DIR;
  MaterialLibrary library;
  std::vector<std::string> errors;
  ASSERT_TRUE(library.parse(readText(content / "materials.json"), "materials.json", errors));
  // parse can succeed and still list bad entries. front() is evaluated only when the check fails,
  // so never on an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();

  NamedLooks named;
  for (const char* folder : {"scenes", "templates"}) {
    for (const auto& entry : fs::directory_iterator(content / folder)) {
      if (entry.path().extension() == ".json") named.walk(json::parse(readText(entry.path())));
    }
  }
  // Without this, a walk that found nothing would let the loops below pass with nothing checked.
  ASSERT_FALSE(named.materials.empty());
  for (const std::string& m : named.materials) {
    const Material* material = library.material(m);
    if (!material) {
      ADD_FAILURE() << "no material '" << m << "' in content/materials.json";
      continue;
    }
    if (!material->texture.empty()) {
      EXPECT_TRUE(fs::exists(content / "textures" / material->texture)) << m << ": " << material->texture;
    }
  }
  for (const std::string& m : named.meshes) {
    // A name such as gem may be built in, models/gem.gltf or models/gem.glb; one that carries its
    // extension matches the last test.
    EXPECT_TRUE(builtinMesh(m) || fs::exists(content / "models" / (m + ".gltf")) || fs::exists(content / "models" / (m + ".glb")) ||
                fs::exists(content / "models" / m))
        << "no mesh '" << m << "'";
  }
  for (const std::string& p : named.presets) EXPECT_NE(library.particles(p), nullptr) << "no particle look '" << p << "'";
}

}  // namespace
}  // namespace zq
